#pragma once
// The path of a shake. Internal to the tween library.
#include <vector>

#include "engine/base/math.h"
#include "engine/tween/ease.h"

namespace engine {

// Offsets from the start, one per shake, the last one zero (the shake ends where it
// began). Each lies within `strength` on every axis; its direction turns back from the
// previous one, deviating by up to `randomness` degrees, and with `fadeOut` the
// offsets shrink evenly towards the end. Draws from engine::Random.
std::vector<Vec3> MakeShakeOffsets(float duration, Vec3 strength, int vibrato, float randomness,
                                   bool fadeOut);
// The offset at `progress` (0..1): from zero through each offset in turn, each leg
// shaped by `ease`.
Vec3 ShakeOffsetAt(const std::vector<Vec3>& offsets, float progress, Ease ease);

}  // namespace engine
