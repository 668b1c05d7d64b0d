#include "engine/tween/tween_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/base/time.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_player.h"
#include "engine/tween/tween_record.h"

namespace engine {
namespace {
// Generations are unique across worlds, so a handle kept from an earlier world never
// names a tween of a later one.
uint32_t NextGeneration() {
  static uint32_t generation = 0;
  if (++generation == 0) ++generation;
  return generation;
}
}  // namespace

TweenManager& TweensOf(World& world) {
  return world.PartAt<TweenManager>(WorldPartSlot::Tweens);
}

TweenManager::TweenManager() = default;

TweenManager::~TweenManager() {
  KillAll();
}

TweenManager::Busy::~Busy() {
  if (--manager_.busy_ == 0) manager_.Sweep();
}

TweenRecord& TweenManager::Create(TweenKind kind) {
  uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<uint32_t>(slots_.size());
    slots_.push_back(std::make_unique<TweenRecord>());
    // Room for every slot to be killed and freed, so that ending tweens never allocates.
    freeSlots_.reserve(slots_.capacity());
    killed_.reserve(slots_.capacity());
  }
  TweenRecord& tween = *slots_[slot];  // fresh: Release reset it
  tween.slot = slot;
  tween.generation = NextGeneration();
  tween.inUse = true;
  tween.kind = kind;
  tween.pinnedFrame = Time::frameCount();
  order_.push_back({slot, tween.generation});
  return tween;
}

TweenHandle TweenManager::HandleOf(const TweenRecord& tween) {
  return TweenHandle(this, tween.slot, tween.generation);
}

TweenRecord* TweenManager::Find(uint32_t slot, uint32_t generation) const {
  if (slot >= slots_.size()) return nullptr;
  TweenRecord* tween = slots_[slot].get();
  return tween->inUse && !tween->killed && tween->generation == generation ? tween : nullptr;
}

void TweenManager::Step() {
  Busy busy(*this);
  const long frame = Time::frameCount();
  TweenPlayer player(*this);
  // By index: callbacks may add tweens, which wait for the next frame anyway.
  const size_t count = order_.size();
  for (size_t i = 0; i < count; ++i) {
    const OrderEntry entry = order_[i];
    TweenRecord* tween = Find(entry.slot, entry.generation);
    if (!tween || tween->parent >= 0 || !tween->playing || tween->complete ||
        tween->pinnedFrame == frame)
      continue;
    if (tween->hasTarget && !tween->target) {
      Kill(*tween, false);
      continue;
    }
    const float delta = tween->realTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (delta > 0) player.Goto(*tween, tween->position + delta);
  }
  CompactOrder();
}

void TweenManager::Kill(TweenRecord& tween, bool complete) {
  if (!tween.inUse || tween.killed) return;
  Busy busy(*this);
  if (complete && tween.parent < 0 && !tween.complete) {
    Complete(tween);
    if (tween.killed) return;
  }
  tween.killed = true;
  killed_.push_back(tween.slot);
  orderDirty_ = true;
  for (const SequenceEntry& entry : tween.entries)
    if (TweenRecord* nested = entry.slot >= 0 ? Find(entry.slot, entry.generation) : nullptr)
      Kill(*nested, false);
}

void TweenManager::Restart(TweenRecord& tween) {
  if (tween.parent >= 0) return;
  Busy busy(*this);
  TweenPlayer(*this).Rewind(tween);
  tween.playing = true;
  tween.pinnedFrame = Time::frameCount();
}

void TweenManager::Complete(TweenRecord& tween) {
  if (tween.parent >= 0 || tween.complete) return;
  Busy busy(*this);
  if (tween.loops < 0) {  // an endless tween ends with the pass it is in
    const double played = std::max(tween.position - tween.delay, 0.0);
    tween.loops =
        tween.duration > 0 ? static_cast<int>(std::floor(played / tween.duration)) + 1 : 1;
  }
  TweenPlayer(*this).Goto(tween, TweenPlayer::Length(tween));
}

void TweenManager::KillAll() {
  Busy busy(*this);
  for (auto& tween : slots_)
    if (tween->inUse && tween->parent < 0) Kill(*tween, false);
}

int TweenManager::activeCount() const {
  return static_cast<int>(std::count_if(slots_.begin(), slots_.end(), [](auto& tween) {
    return tween->inUse && !tween->killed && !tween->complete;
  }));
}

int TweenManager::Restart(const std::string& id) {
  Busy busy(*this);
  int restarted = 0;
  for (size_t i = 0; i < order_.size(); ++i) {
    TweenRecord* tween = Find(order_[i].slot, order_[i].generation);
    if (!tween || tween->parent >= 0 || tween->id != id) continue;
    Restart(*tween);
    ++restarted;
  }
  return restarted;
}

int TweenManager::Kill(const std::string& id) {
  Busy busy(*this);
  int killed = 0;
  for (size_t i = 0; i < order_.size(); ++i) {
    TweenRecord* tween = Find(order_[i].slot, order_[i].generation);
    if (!tween || tween->parent >= 0 || tween->id != id) continue;
    Kill(*tween, false);
    ++killed;
  }
  return killed;
}

// Gives back the slots of a tween and the tweens nested in it.
void TweenManager::Release(TweenRecord& tween) {
  for (const SequenceEntry& entry : tween.entries)
    if (entry.slot >= 0 && slots_[entry.slot]->generation == entry.generation)
      Release(*slots_[entry.slot]);
  const uint32_t slot = tween.slot;
  // Copied member by member from a fresh record, in the order they are declared, as a
  // move from a new one would be, without making and unmaking that one each time.
  static const TweenRecord kFresh;
  tween = kFresh;
  tween.slot = slot;
  freeSlots_.push_back(slot);
}

void TweenManager::Sweep() {
  // Held busy: releasing a tween destroys its callbacks, whose captures might kill more.
  ++busy_;
  while (!killed_.empty()) {
    TweenRecord& tween = *slots_[killed_.back()];
    killed_.pop_back();
    // A nested tween goes with its sequence.
    if (tween.inUse && tween.killed && tween.parent < 0) Release(tween);
  }
  --busy_;
}

// Once a frame rather than at every kill: the ranking kills tweens by the handful each
// frame, and every pass reads the whole order.
void TweenManager::CompactOrder() {
  if (!orderDirty_) return;
  orderDirty_ = false;
  std::erase_if(order_, [&](const OrderEntry& entry) {
    const TweenRecord* tween = Find(entry.slot, entry.generation);
    return !tween || tween->parent >= 0;
  });
}

}  // namespace engine
