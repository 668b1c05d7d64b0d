#pragma once

// The Path of Light level's script, for content to author.
void RegisterPathOfLightTypes();
