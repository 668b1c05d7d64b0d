#pragma once
// The pool entry behind a TweenHandle. Internal to the tween library.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/tween/tween_handle.h"
#include "engine/tween/tweens.h"

namespace engine {

class Transform;

enum class TweenKind { Vector, Rotation, Float, Shake, Jump, Sequence };

// Which transform value a Vector, Rotation, Shake or Jump tween writes.
enum class TransformChannel { Position, LocalPosition, LocalScale, Rotation, LocalRotation };

// One step of a sequence: a nested tween (by slot) or a callback, at a time of the
// sequence's timeline.
struct SequenceEntry {
  double at = 0;
  int32_t slot = -1;  // -1: a callback
  uint32_t generation = 0;
  std::function<void()> callback;
};

struct TweenRecord {
  // Identity.
  uint32_t slot = 0;
  uint32_t generation = 0;
  bool inUse = false;
  bool killed = false;
  int32_t parent = -1;  // the sequence that drives it, or -1
  TweenKind kind = TweenKind::Float;
  std::string id;

  // Settings.
  Ease ease = kDefaultEase;
  float delay = 0;
  float duration = 0;  // one pass; a sequence's timeline length
  int loops = 1;       // -1: endless
  LoopType loopType = LoopType::Restart;
  bool realTime = false;
  bool autoKill = true;
  std::function<void()> onStart, onUpdate, onComplete;

  // Playback.
  double position = 0;    // seconds since the beginning, delay included
  long pinnedFrame = -1;  // created or restarted on this frame: first advances on the next
  uint32_t run = 0;       // bumped by Restart, so a stepping caller can tell
  bool playing = true;
  bool captured = false;  // start values read
  bool started = false;   // start callback fired in this run
  bool complete = false;

  // The target: the tween is killed quietly once it is gone.
  bool hasTarget = false;
  Ref<Object> target;

  // Values. Vector/Shake/Jump: `from` is read at start (or fixed), `to` is the end.
  Transform* transform = nullptr;
  TransformChannel channel = TransformChannel::Position;
  bool axes[3] = {true, true, true};
  bool snapping = false;
  bool fixedFrom = false;
  Vec3 from{0}, to{0};
  // Rotation: the start, and the turn to the end as an axis and an angle in degrees
  // (Shortest) or as Euler degrees added to `from` (Full).
  RotateMode rotateMode = RotateMode::Shortest;
  Quat startRotation{1, 0, 0, 0};
  Vec3 turnAxis{0, 1, 0};
  float turnAngle = 0;
  // Float.
  std::function<float()> get;
  std::function<void(float)> set;
  // Shake: offsets from the start, the last one zero. Jump: arc height and count.
  std::vector<Vec3> shakeOffsets;
  float jumpPower = 0;
  int jumpCount = 1;

  // Sequence.
  std::vector<SequenceEntry> entries;
  double lastAt = 0;          // where the last thing added begins, for Join
  int pass = 0;               // the pass the entries are laid out for
  double cursor = 0;          // timeline position the entries were last driven to
  bool cursorAtStart = true;  // nothing of this pass has played yet
};

}  // namespace engine
