#pragma once
// The player data and feedback types: the sound table, the audio manager, TimeToLive.
void RegisterCoreGameTypes();
