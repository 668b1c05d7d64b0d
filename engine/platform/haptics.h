#pragma once

namespace engine {

// Short vibrations, through the rumble of the first game controller that has one (the
// same SDL call drives a phone's vibrator). Where nothing can vibrate, or in headless
// runs, a vibration does nothing but is still counted, so a run can check what the
// game asked for.
namespace Haptics {
// Opens the rumble device if there is one; safe to call again (each scene controller
// calls it when it starts).
void Initialize();
void Vibrate(int milliseconds);
bool hasDevice();
// Vibrations asked for since the start, and the length of the latest.
int vibrationCount();
int lastVibrationMs();

// Platform start-up: headless runs never touch a device.
void SetDevicesAllowed(bool allowed);
void Shutdown();
}  // namespace Haptics

}  // namespace engine
