#pragma once

// The stream level's script and its breaking rocks, for content to author.
void RegisterStreamTypes();
