#pragma once
#include <string>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {

// A tween authored on its object in content: it moves, scales or turns the object's
// transform towards `to`. With `autoPlay` the tween is made at Start. It carries `id`,
// so Tweens::Restart(id) replays it; with auto-kill off (the default) it stays
// available for that after completing. Destroying the component kills its tween.
class TweenAnimation : public Component {
 public:
  enum class Type { Move, LocalMove, Scale, Rotate, LocalRotate };

  void Start() override;
  void OnDestroy() override;

  // Makes the tween if it has none, else resumes a paused one.
  void Play();
  // Plays the tween from the beginning, delay included (making it if it has none).
  void Restart();
  // Holds the tween where it is; Play resumes it.
  void Pause();
  void Kill();
  const TweenHandle& tween() const { return tween_; }

  Type type = Type::Move;
  Vec3 to{0};  // a position, a scale or Euler degrees
  float duration = 1;
  float delay = 0;
  Ease ease = kDefaultEase;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  RotateMode rotateMode = RotateMode::Shortest;
  std::string id;
  bool autoPlay = true;
  bool autoKill = false;

 protected:
  // The tween of this kind of animation, before the shared settings (ease, delay,
  // loops, id) are put on it.
  virtual TweenHandle MakeTween();

 private:
  bool HasTween() const { return tween_.IsActive() || tween_.IsComplete(); }
  TweenHandle Make();

  TweenHandle tween_;
};

}  // namespace engine
