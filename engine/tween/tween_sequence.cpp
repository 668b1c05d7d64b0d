// Building sequences through their handles.
#include <algorithm>

#include "engine/base/log.h"
#include "engine/tween/tween_handle.h"
#include "engine/tween/tween_record.h"

namespace engine {
namespace {
// The sequence, if it can still take entries: its layout is fixed once it starts.
TweenRecord* Buildable(TweenRecord* sequence) {
  if (!sequence) return nullptr;
  if (sequence->kind != TweenKind::Sequence) {
    Log::Warning("tween: only a sequence takes tweens, intervals and callbacks");
    return nullptr;
  }
  // Nest adds a tween's length to its parent only once, so a nested sequence that grew later would
  // outrun the time set aside for it.
  if (sequence->captured || sequence->position > 0 || sequence->parent >= 0) {
    Log::Warning("tween: a sequence is built before it starts and before it is nested");
    return nullptr;
  }
  return sequence;
}

bool Nestable(const TweenRecord& sequence, const TweenRecord* tween) {
  if (!tween) return false;  // a stale handle adds nothing
  // Adding a sequence to itself would make it its own parent, and a second parent would drive one
  // record from two timelines.
  if (tween == &sequence || tween->parent >= 0 || tween->captured || tween->position > 0) {
    Log::Warning("tween: only a tween that has not started and is in no sequence can be added");
    return false;
  }
  return true;
}

void Nest(TweenRecord& sequence, TweenRecord& tween, double at) {
  // With loops at -1 the end computed below would lie a whole pass before the tween's start.
  if (tween.loops < 0) {
    Log::Warning("tween: an endless tween plays one pass in a sequence");
    tween.loops = 1;
  }
  tween.parent = static_cast<int32_t>(sequence.slot);
  // Entries stay in call order, not time order: Insert can put an early time after a later one.
  sequence.entries.push_back({at, static_cast<int32_t>(tween.slot), tween.generation, {}});
  sequence.lastAt = at;
  // A tween at 2 with delay 0.5 and three passes of 1 second ends at 5.5: a sequence 4 long grows
  // to 5.5, one 8 long stays.
  const double end = at + tween.delay + static_cast<double>(tween.duration) * tween.loops;
  sequence.duration = std::max(sequence.duration, static_cast<float>(end));
}
}  // namespace

TweenHandle& TweenHandle::Append(const TweenHandle& tween) {
  TweenRecord* sequence = Buildable(Live());
  TweenRecord* nested = tween.Live();
  // The duration is the latest end so far, which need not be the end of the last tween added.
  if (sequence && Nestable(*sequence, nested)) Nest(*sequence, *nested, sequence->duration);
  return *this;
}

TweenHandle& TweenHandle::Join(const TweenHandle& tween) {
  TweenRecord* sequence = Buildable(Live());
  TweenRecord* nested = tween.Live();
  if (sequence && Nestable(*sequence, nested)) Nest(*sequence, *nested, sequence->lastAt);
  return *this;
}

TweenHandle& TweenHandle::Insert(float at, const TweenHandle& tween) {
  TweenRecord* sequence = Buildable(Live());
  TweenRecord* nested = tween.Live();
  if (sequence && Nestable(*sequence, nested)) Nest(*sequence, *nested, std::max(at, 0.0f));
  return *this;
}

TweenHandle& TweenHandle::AppendInterval(float seconds) {
  if (TweenRecord* sequence = Buildable(Live())) {
    // On a sequence 2 long, an interval of 1 makes a following Join begin at 2, together with the
    // gap, and an Append at 3.
    sequence->lastAt = sequence->duration;
    sequence->duration += std::max(seconds, 0.0f);
  }
  return *this;
}

TweenHandle& TweenHandle::PrependInterval(float seconds) {
  if (TweenRecord* sequence = Buildable(Live())) {
    seconds = std::max(seconds, 0.0f);
    // Entries, length and lastAt shift together, so a later Append or Join keeps its place
    // relative to them.
    for (SequenceEntry& entry : sequence->entries) entry.at += seconds;
    sequence->duration += seconds;
    sequence->lastAt += seconds;
  }
  return *this;
}

TweenHandle& TweenHandle::AppendCallback(std::function<void()> callback) {
  if (TweenRecord* sequence = Buildable(Live())) {
    sequence->entries.push_back({sequence->duration, -1, 0, std::move(callback)});
    sequence->lastAt = sequence->duration;
  }
  return *this;
}

}  // namespace engine
