#pragma once
// Registers the platform's and the game's component and asset types.
void RegisterGameTypes();
