/*
 * Carries out the calls on a handle by looking its tween up afresh each time, so no record pointer
 * is kept between calls. Settings change the record directly, while killing, restarting and
 * completing go through the manager; a failed lookup makes them do nothing. Delay, loops and the
 * play controls other than Kill use the stricter LiveOnItsOwn, because a sequence decides those
 * for its nested tweens.
 */
#include "engine/tween/tween_handle.h"

#include <algorithm>
#include <limits>

#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tween_record.h"

namespace engine {

TweenRecord* TweenHandle::Live() const {
  // The manager is only touched while its world is the live one.
  if (!manager_ || !World::exists() || &TweensOf(World::current()) != manager_) return nullptr;
  // The generation differs once the slot has been given to another tween, so an old handle cannot
  // reach the newcomer.
  return manager_->Find(slot_, generation_);
}

TweenRecord* TweenHandle::LiveOnItsOwn() const {
  TweenRecord* tween = Live();
  return tween && tween->parent < 0 ? tween : nullptr;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (TweenRecord* t = Live()) t->ease = ease;
  return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
  if (TweenRecord* t = LiveOnItsOwn()) t->delay = std::max(seconds, 0.0f);
  return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
  if (TweenRecord* t = LiveOnItsOwn()) {
    // A negative count is stored as -1 and 0 becomes 1, so a record set here never has zero
    // passes.
    t->loops = loops < 0 ? -1 : std::max(loops, 1);
    t->loopType = type;
  }
  return *this;
}

TweenHandle& TweenHandle::SetUpdate(bool realTime) {
  if (TweenRecord* t = Live()) t->realTime = realTime;
  return *this;
}

TweenHandle& TweenHandle::SetId(std::string id) {
  if (TweenRecord* t = Live()) t->id = std::move(id);
  return *this;
}

TweenHandle& TweenHandle::SetAutoKill(bool autoKill) {
  if (TweenRecord* t = Live()) t->autoKill = autoKill;
  return *this;
}

TweenHandle& TweenHandle::OnStart(std::function<void()> callback) {
  if (TweenRecord* t = Live()) t->onStart = std::move(callback);
  return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) {
  if (TweenRecord* t = Live()) t->onUpdate = std::move(callback);
  return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
  if (TweenRecord* t = Live()) t->onComplete = std::move(callback);
  return *this;
}

bool TweenHandle::IsActive() const {
  const TweenRecord* t = Live();
  return t && !t->complete;
}

bool TweenHandle::IsPlaying() const {
  const TweenRecord* t = Live();
  return t && !t->complete && t->playing;
}

bool TweenHandle::IsComplete() const {
  const TweenRecord* t = Live();
  return t && t->complete;
}

float TweenHandle::Elapsed() const {
  const TweenRecord* t = Live();
  // Position counts from the start of the delay: with a delay of 1, position 0.4 reads as 0 and
  // 2.5 as 1.5.
  return t ? static_cast<float>(std::max(t->position - t->delay, 0.0)) : 0.0f;
}

float TweenHandle::Duration() const {
  const TweenRecord* t = Live();
  if (!t) return 0;
  // Three passes of 2 seconds read as 6.
  return t->loops < 0 ? std::numeric_limits<float>::infinity() : t->duration * t->loops;
}

void TweenHandle::Kill(bool complete) {
  if (TweenRecord* t = Live()) manager_->Kill(*t, complete);
}

void TweenHandle::Restart() {
  if (TweenRecord* t = LiveOnItsOwn()) manager_->Restart(*t);
}

void TweenHandle::Pause() {
  // The manager's Step skips a tween that is not playing, so its position stays put.
  if (TweenRecord* t = LiveOnItsOwn()) t->playing = false;
}

void TweenHandle::Play() {
  if (TweenRecord* t = LiveOnItsOwn()) t->playing = true;
}

void TweenHandle::Complete() {
  if (TweenRecord* t = LiveOnItsOwn()) manager_->Complete(*t);
}

}  // namespace engine
