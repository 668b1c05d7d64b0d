#pragma once
// The level scripts, for the level templates.
void RegisterLevelsTypes();
