#pragma once
// Reading and writing the values tweens animate. Internal to the tween library.

namespace engine {

struct TweenRecord;

// Reads the start values from the target (unless they were given).
void CaptureStart(TweenRecord& tween);
// Writes the value at `progress` (0..1, before the ease) of a pass, `cycles` whole
// passes on from the start (incremental loops).
void WriteValue(TweenRecord& tween, float cycles, float progress);

}  // namespace engine
