/*
 * Reads the start value of a tween from its target and writes the value that belongs to a given
 * progress. CaptureStart has to come before WriteValue unless the start was given, because values
 * are worked out from the stored start and end. Nothing builds on the previous write, so progress
 * can run backwards or jump without drift. Both functions choose by kind, and a sequence has no
 * value of its own.
 */
#include "engine/tween/tween_values.h"

#include <cmath>

#include "engine/scene/transform.h"
#include "engine/tween/tween_record.h"
#include "engine/tween/tween_shake.h"

namespace engine {
namespace {
Vec3 Read(const Transform& transform, TransformChannel channel) {
  switch (channel) {
    case TransformChannel::Position:
      return transform.position();
    case TransformChannel::LocalPosition:
      return transform.localPosition();
    case TransformChannel::LocalScale:
      return transform.localScale();
    case TransformChannel::Rotation:
      return transform.eulerAngles();
    case TransformChannel::LocalRotation:
      return transform.localEulerAngles();
  }
  return Vec3(0);
}

// Writes the tween's axes of `value`; the other axes keep what the transform holds now.
void WriteVector(TweenRecord& tween, Vec3 value) {
  Transform& transform = *tween.transform;
  if (tween.snapping) value = glm::round(value);
  if (!(tween.axes[0] && tween.axes[1] && tween.axes[2])) {
    // Read after the rounding, so snapping leaves the axes that are not animated as they are.
    const Vec3 now = Read(transform, tween.channel);
    for (int i = 0; i < 3; ++i)
      if (!tween.axes[i]) value[i] = now[i];
  }
  switch (tween.channel) {
    case TransformChannel::Position:
      transform.SetPosition(value);
      break;
    case TransformChannel::LocalPosition:
      transform.SetLocalPosition(value);
      break;
    case TransformChannel::LocalScale:
      transform.SetLocalScale(value);
      break;
    // Rotations are written as quaternions by WriteRotation, never as Euler angles here.
    case TransformChannel::Rotation:
    case TransformChannel::LocalRotation:
      break;
  }
}

void WriteRotation(TweenRecord& tween, Quat rotation) {
  if (tween.channel == TransformChannel::Rotation)
    tween.transform->SetRotation(rotation);
  else
    tween.transform->SetLocalRotation(rotation);
}

void CaptureRotation(TweenRecord& tween) {
  const Transform& transform = *tween.transform;
  tween.startRotation = tween.channel == TransformChannel::Rotation ? transform.rotation()
                                                                    : transform.localRotation();
  tween.from = EulerAngles(tween.startRotation);
  // The turn is applied on the left of the start rotation, so turn * start gives the end;
  // RotationAt multiplies in the same order.
  Quat turn = Euler(tween.to) * glm::inverse(tween.startRotation);
  // A quaternion and its negative are the same orientation, but a negative w means more than 180
  // degrees: 270 one way becomes 90 the other.
  if (turn.w < 0) turn = -turn;  // the shorter way round
  tween.turnAngle = glm::degrees(glm::angle(turn));
  // Without a measurable angle the axis is undefined, and any unit axis gives the same result.
  tween.turnAxis = tween.turnAngle > 1e-4f ? glm::axis(turn) : Vec3(0, 1, 0);
}

Quat RotationAt(const TweenRecord& tween, float amount) {
  if (tween.rotateMode == RotateMode::Full)
    return Euler(tween.from + (tween.to - tween.from) * amount);
  // The amount may pass 1 in incremental loops: a turn of 90 degrees at amount 2.5 stands at 225.
  return glm::angleAxis(glm::radians(tween.turnAngle * amount), tween.turnAxis) *
         tween.startRotation;
}

// Height of the jump arcs at eased progress `e`: 0 at each landing, 1 at each top.
float JumpArc(float e, int count) {
  // An ease that overshoots 1 would otherwise begin another arc after the last landing.
  if (e >= 1) return 0;
  const float x = e * static_cast<float>(count);
  const float f = x - std::floor(x);
  // A parabola over each arc: with two jumps, e = 0.25 gives f = 0.5 and height 1, and e = 0.5
  // gives f = 0, the landing between them.
  return 4 * f * (1 - f);
}
}  // namespace

void CaptureStart(TweenRecord& tween) {
  switch (tween.kind) {
    case TweenKind::Vector:
    case TweenKind::Shake:
    case TweenKind::Jump:
      if (!tween.fixedFrom) tween.from = Read(*tween.transform, tween.channel);
      break;
    case TweenKind::Rotation:
      CaptureRotation(tween);
      break;
    case TweenKind::Float:
      if (!tween.fixedFrom) tween.from.x = tween.get();
      break;
    case TweenKind::Sequence:
      break;
  }
}

void WriteValue(TweenRecord& tween, float cycles, float progress) {
  const float eased = EaseValue(tween.ease, progress);
  switch (tween.kind) {
    case TweenKind::Vector:
      // From 0 to 10 with two cycles behind it and eased at 0.5, this writes 25.
      WriteVector(tween, tween.from + (tween.to - tween.from) * (cycles + eased));
      break;
    case TweenKind::Rotation:
      WriteRotation(tween, RotationAt(tween, cycles + eased));
      break;
    case TweenKind::Float:
      tween.set(tween.from.x + (tween.to.x - tween.from.x) * (cycles + eased));
      break;
    case TweenKind::Shake:
      // Takes the raw progress because ShakeOffsetAt eases each leg itself; easing here too would
      // apply the curve twice.
      WriteVector(tween, tween.from + ShakeOffsetAt(tween.shakeOffsets, progress, tween.ease));
      break;
    case TweenKind::Jump: {
      // Cycles are left out, so each pass jumps from the same start.
      Vec3 at = tween.from + (tween.to - tween.from) * eased;
      at.y += tween.jumpPower * JumpArc(eased, tween.jumpCount);
      WriteVector(tween, at);
      break;
    }
    case TweenKind::Sequence:
      break;
  }
}

}  // namespace engine
