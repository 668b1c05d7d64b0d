#pragma once
// The gameplay scene's controller, HUD and configuration assets, for content.
void RegisterGameplayTypes();
