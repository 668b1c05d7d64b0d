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

void TweenAnimation::Kill() {
  tween_.Kill();
}

TweenHandle TweenAnimation::Make() {
  Transform& t = transform();
  TweenHandle made;
  switch (type) {
    case Type::Move:
      made = Tweens::Move(t, to, duration);
      break;
    case Type::LocalMove:
      made = Tweens::LocalMove(t, to, duration);
      break;
    case Type::Scale:
      made = Tweens::Scale(t, to, duration);
      break;
    case Type::Rotate:
      made = Tweens::Rotate(t, to, duration, rotateMode);
      break;
    case Type::LocalRotate:
      made = Tweens::LocalRotate(t, to, duration, rotateMode);
      break;
  }
  made.SetEase(ease).SetDelay(delay).SetLoops(loops, loopType).SetAutoKill(autoKill).SetId(id);
  return made;
}

}  // namespace engine
