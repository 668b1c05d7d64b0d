#pragma once

// The witch level's script and the witch's guide behaviour, for content.
void RegisterWitchTypes();
