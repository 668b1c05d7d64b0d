/*
 * Turns the component's fields into a tween on its own transform, made on first need, and passes
 * the play controls on to the handle it keeps.
 */
#include "engine/tween/tween_animation.h"

#include "engine/scene/transform.h"

namespace engine {

void TweenAnimation::Start() {
  if (autoPlay) Play();
}

void TweenAnimation::OnDestroy() {
  Kill();
}

void TweenAnimation::Play() {
  // A tween removed by auto-kill counts as none, so Play then makes a new one.
  if (HasTween())
    tween_.Play();
  else
    tween_ = Make();
}

void TweenAnimation::Restart() {
  if (HasTween())
    tween_.Restart();
  else
    tween_ = Make();
}

void TweenAnimation::Pause() {
  tween_.Pause();
}

void TweenAnimation::Kill() {
  tween_.Kill();
}

TweenHandle TweenAnimation::MakeTween() {
  Transform& t = transform();
  switch (type) {
    case Type::Move:
      return Tweens::Move(t, to, duration);
    case Type::LocalMove:
      return Tweens::LocalMove(t, to, duration);
    case Type::Scale:
      return Tweens::Scale(t, to, duration);
    case Type::Rotate:
      return Tweens::Rotate(t, to, duration, rotateMode);
    case Type::LocalRotate:
      return Tweens::LocalRotate(t, to, duration, rotateMode);
  }
  // An empty handle ignores the settings Make puts on it.
  return {};
}

TweenHandle TweenAnimation::Make() {
  TweenHandle made = MakeTween();
  made.SetEase(ease).SetDelay(delay).SetLoops(loops, loopType).SetAutoKill(autoKill).SetId(id);
  return made;
}

}  // namespace engine
