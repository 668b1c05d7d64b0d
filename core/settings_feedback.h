#pragma once
// What both scenes' controllers share of the settings: the vibration of a click and
// the settings toggles showing the stored settings.
namespace engine {
class Toggle;
}

// Vibrates for 45 ms while the stored vibration setting is on.
void VibrateIfEnabled();
// Sets the three toggles from the stored music, sound and vibration settings.
void ShowStoredSettings(engine::Toggle& music, engine::Toggle& sound, engine::Toggle& vibration);
