/*
 * Creates tweens by filling in a fresh record from the current world's manager and handing back a
 * handle to it. The public functions pass through a few helpers: New sets what all kinds share,
 * OnTransform adds the transform and channel, and VectorTo, AxisTo and RotationTo add the end
 * value. Except in Float, no start value is stored here; it is read when the tween starts. Without
 * a world the helpers pass a null record along and the caller gets an empty handle, so call chains
 * need no check at this level.
 */
#include "engine/tween/tweens.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tween_record.h"
#include "engine/tween/tween_shake.h"

namespace engine::Tweens {
namespace {
TweenManager* Manager() {
  if (World::exists()) return &TweensOf(World::current());
  Log::Error("tween: there is no world to play it in");
  return nullptr;
}

// Null only when there is no world, which Manager has logged by then; callers test the result
// before filling in their fields.
TweenRecord* New(TweenKind kind, float duration, Object* target) {
  TweenManager* manager = Manager();
  if (!manager) return nullptr;
  TweenRecord& tween = manager->Create(kind);
  // A negative duration counts as zero, so lengths added up in a sequence cannot shrink it.
  tween.duration = std::max(duration, 0.0f);
  // Kept apart from the reference, so that a tween made without a target is not taken for one
  // whose target is gone.
  tween.hasTarget = target != nullptr;
  tween.target.Reset(target);
  return &tween;
}

TweenRecord* OnTransform(TweenKind kind, Transform& transform, TransformChannel channel,
                         float duration) {
  // The scene object is the target, and its life guards the plain transform pointer stored below.
  TweenRecord* tween = New(kind, duration, &transform.gameObject());
  if (tween) {
    tween->transform = &transform;
    tween->channel = channel;
  }
  return tween;
}

TweenHandle HandleOf(const TweenRecord* tween) {
  // A record exists only if New found a world, so the current world is asked for only in that
  // case.
  return tween ? TweensOf(World::current()).HandleOf(*tween) : TweenHandle();
}

TweenHandle VectorTo(Transform& transform, TransformChannel channel, Vec3 to, float duration) {
  TweenRecord* tween = OnTransform(TweenKind::Vector, transform, channel, duration);
  if (tween) tween->to = to;
  return HandleOf(tween);
}

TweenHandle AxisTo(Transform& transform, TransformChannel channel, int axis, float to,
                   float duration) {
  TweenRecord* tween = OnTransform(TweenKind::Vector, transform, channel, duration);
  if (tween) {
    tween->to[axis] = to;
    // Only this axis is written; the other components of `to` are unused. MoveY sets axes to
    // false, true, false.
    for (int i = 0; i < 3; ++i) tween->axes[i] = i == axis;
  }
  return HandleOf(tween);
}

TweenHandle RotationTo(Transform& transform, TransformChannel channel, Vec3 eulerDegrees,
                       float duration, RotateMode mode) {
  TweenRecord* tween = OnTransform(TweenKind::Rotation, transform, channel, duration);
  if (tween) {
    // Stored as angles, since the arc depends on the orientation the transform has when the tween
    // starts.
    tween->to = eulerDegrees;
    tween->rotateMode = mode;
  }
  return HandleOf(tween);
}

constexpr auto kWorld = TransformChannel::Position;
constexpr auto kLocal = TransformChannel::LocalPosition;
constexpr auto kScale = TransformChannel::LocalScale;
}  // namespace

// From here to ScaleZ, whole vectors go through VectorTo and single axes through AxisTo, where 0,
// 1 and 2 stand for x, y and z.
TweenHandle Move(Transform& t, Vec3 to, float d) {
  return VectorTo(t, kWorld, to, d);
}
TweenHandle LocalMove(Transform& t, Vec3 to, float d) {
  return VectorTo(t, kLocal, to, d);
}
TweenHandle MoveX(Transform& t, float to, float d) {
  return AxisTo(t, kWorld, 0, to, d);
}
TweenHandle MoveY(Transform& t, float to, float d) {
  return AxisTo(t, kWorld, 1, to, d);
}
TweenHandle MoveZ(Transform& t, float to, float d) {
  return AxisTo(t, kWorld, 2, to, d);
}
TweenHandle LocalMoveX(Transform& t, float to, float d) {
  return AxisTo(t, kLocal, 0, to, d);
}
TweenHandle LocalMoveY(Transform& t, float to, float d) {
  return AxisTo(t, kLocal, 1, to, d);
}
TweenHandle LocalMoveZ(Transform& t, float to, float d) {
  return AxisTo(t, kLocal, 2, to, d);
}
TweenHandle Scale(Transform& t, Vec3 to, float d) {
  return VectorTo(t, kScale, to, d);
}
TweenHandle Scale(Transform& t, float uniform, float d) {
  // The one factor is spread over all three axes, which then run from their own start scales to
  // the same end.
  return VectorTo(t, kScale, Vec3(uniform), d);
}
TweenHandle ScaleX(Transform& t, float to, float d) {
  return AxisTo(t, kScale, 0, to, d);
}
TweenHandle ScaleY(Transform& t, float to, float d) {
  return AxisTo(t, kScale, 1, to, d);
}
TweenHandle ScaleZ(Transform& t, float to, float d) {
  return AxisTo(t, kScale, 2, to, d);
}

TweenHandle Rotate(Transform& t, Vec3 eulerDegrees, float d, RotateMode mode) {
  return RotationTo(t, TransformChannel::Rotation, eulerDegrees, d, mode);
}

TweenHandle LocalRotate(Transform& t, Vec3 eulerDegrees, float d, RotateMode mode) {
  return RotationTo(t, TransformChannel::LocalRotation, eulerDegrees, d, mode);
}

TweenHandle To(Object* target, std::function<float()> get, std::function<void(float)> set, float to,
               float duration) {
  TweenRecord* tween = New(TweenKind::Float, duration, target);
  if (tween) {
    tween->get = std::move(get);
    tween->set = std::move(set);
    // Float tweens keep their scalars in the x component of `from` and `to`.
    tween->to.x = to;
  }
  return HandleOf(tween);
}

TweenHandle Float(float from, float to, float duration, std::function<void(float)> set,
                  Object* target) {
  TweenRecord* tween = New(TweenKind::Float, duration, target);
  if (tween) {
    tween->set = std::move(set);
    tween->from.x = from;
    // Keeps CaptureStart from calling `get`, which is empty for this tween, and from replacing the
    // given start.
    tween->fixedFrom = true;
    tween->to.x = to;
  }
  return HandleOf(tween);
}

TweenHandle ShakePosition(Transform& transform, float duration, Vec3 strength, int vibrato,
                          float randomness, bool snapping, bool fadeOut) {
  TweenRecord* tween = OnTransform(TweenKind::Shake, transform, kLocal, duration);
  if (tween) {
    // Uses the record's duration, already held at zero or above. The path is drawn here once, so
    // each pass and each restart repeats it.
    tween->shakeOffsets = MakeShakeOffsets(tween->duration, strength, vibrato, randomness, fadeOut);
    tween->snapping = snapping;
  }
  return HandleOf(tween);
}

TweenHandle Jump(Transform& transform, Vec3 end, float power, int numJumps, float duration,
                 bool snapping) {
  TweenRecord* tween = OnTransform(TweenKind::Jump, transform, kWorld, duration);
  if (tween) {
    tween->to = end;
    tween->jumpPower = power;
    // With a count of zero the arc height would be zero throughout and the move a straight line.
    tween->jumpCount = std::max(numJumps, 1);
    tween->snapping = snapping;
  }
  return HandleOf(tween);
}

TweenHandle Sequence() {
  // The length begins at zero and grows as entries are added; the nested tweens bring their own
  // targets.
  TweenRecord* tween = New(TweenKind::Sequence, 0, nullptr);
  // The default ease would speed up and slow down the timeline itself, on top of the eases of the
  // nested tweens.
  if (tween) tween->ease = Ease::Linear;
  return HandleOf(tween);
}

int Restart(const std::string& id) {
  TweenManager* manager = Manager();
  // Without a world nothing can match, so the count is 0, though Manager still logs an error.
  return manager ? manager->Restart(id) : 0;
}

int Kill(const std::string& id) {
  TweenManager* manager = Manager();
  return manager ? manager->Kill(id) : 0;
}

}  // namespace engine::Tweens
