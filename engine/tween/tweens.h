#pragma once
#include <functional>
#include <string>

#include "engine/base/math.h"
#include "engine/tween/tween_handle.h"

namespace engine {

class Object;
class Transform;

// How a rotation tween turns: along the shortest arc to the target orientation, or
// through every degree between the start angles and the given ones (so 360 on an axis
// is a full turn).
enum class RotateMode { Shortest, Full };

// New tweens on the live world's TweenManager. They play at once with the default ease
// (OutQuad), one pass, scaled time and auto-kill on, and first advance on the frame
// after the one they were made in. Start values are read when the tween starts, after
// its delay. A tween on a transform dies quietly with the transform's scene object,
// whether or not that object is active.
namespace Tweens {

TweenHandle Move(Transform& transform, Vec3 to, float duration);
TweenHandle LocalMove(Transform& transform, Vec3 to, float duration);
// One axis; the others keep whatever value they have at each write.
TweenHandle MoveX(Transform& transform, float to, float duration);
TweenHandle MoveY(Transform& transform, float to, float duration);
TweenHandle MoveZ(Transform& transform, float to, float duration);
TweenHandle LocalMoveX(Transform& transform, float to, float duration);
TweenHandle LocalMoveY(Transform& transform, float to, float duration);
TweenHandle LocalMoveZ(Transform& transform, float to, float duration);
// Local scale.
TweenHandle Scale(Transform& transform, Vec3 to, float duration);
TweenHandle Scale(Transform& transform, float uniform, float duration);
TweenHandle ScaleX(Transform& transform, float to, float duration);
TweenHandle ScaleY(Transform& transform, float to, float duration);
TweenHandle ScaleZ(Transform& transform, float to, float duration);
TweenHandle Rotate(Transform& transform, Vec3 eulerDegrees, float duration,
                   RotateMode mode = RotateMode::Shortest);
TweenHandle LocalRotate(Transform& transform, Vec3 eulerDegrees, float duration,
                        RotateMode mode = RotateMode::Shortest);

// A float read through `get` at start and written through `set`. With a target, the
// tween dies quietly with it.
TweenHandle To(Object* target, std::function<float()> get, std::function<void(float)> set, float to,
               float duration);
TweenHandle Float(float from, float to, float duration, std::function<void(float)> set,
                  Object* target = nullptr);

// Shakes the local position: `vibrato` shakes per second, each to an offset within
// `strength` (per axis) whose direction turns back from the previous one, deviating by
// up to `randomness` degrees; the offsets shrink to nothing when `fadeOut`. It ends
// where it started. The ease shapes each shake. The offsets are drawn from
// engine::Random when the tween is made, so seeded runs repeat.
TweenHandle ShakePosition(Transform& transform, float duration, Vec3 strength, int vibrato = 10,
                          float randomness = 90, bool snapping = false, bool fadeOut = true);
// Moves the world position to `end` in `numJumps` arcs, each rising `power` above the
// straight line; the ease shapes the whole run.
TweenHandle Jump(Transform& transform, Vec3 end, float power, int numJumps, float duration,
                 bool snapping = false);

// An empty sequence (linear ease over its timeline); build it with the handle's
// Append, Join, Insert and interval calls before it starts.
TweenHandle Sequence();

// Every live tween with this id that plays on its own (not in a sequence): restarted
// from the beginning, delay included / killed without completing. Returns how many.
int Restart(const std::string& id);
int Kill(const std::string& id);

}  // namespace Tweens
}  // namespace engine
