/*
 * Moves a tween to a position on its own time line, which begins with the delay and runs on
 * through its passes. Goto starts the tween once the delay is over, splits the time played into a
 * pass and the seconds within it, renders that and completes at the end. A sequence renders by
 * sending its nested tweens through Goto in turn. Callbacks run in the middle of this and may kill
 * or rewind the tween, so a false result tells the caller to leave it alone.
 */
#include "engine/tween/tween_player.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/tween/tween_guard.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tween_record.h"
#include "engine/tween/tween_values.h"

namespace engine {
namespace {
// Positions sum float frame times, so an end of exactly n frames' worth must not miss
// its frame by a rounding error.
constexpr double kTimeEpsilon = 1e-6;

// A rewind raises `run`, so this also fails for a tween that is alive but was restarted since
// `run` was read.
bool Same(const TweenRecord& tween, uint32_t run) {
  return tween.inUse && !tween.killed && tween.run == run;
}

// Progress through pass `pass` at `local` seconds, turned around on a yo-yo's way back.
float Progress(const TweenRecord& tween, long pass, double local) {
  // Without a duration a pass is at its end at once. On a yo-yo's pass 1, 0.5 of 2 seconds gives
  // 0.25, turned into 0.75.
  float p = tween.duration > 0 ? static_cast<float>(local / tween.duration) : 1.0f;
  if (tween.loopType == LoopType::Yoyo && pass % 2 == 1) p = 1 - p;
  return p;
}
}  // namespace

double TweenPlayer::Length(const TweenRecord& tween) {
  if (tween.loops < 0) return std::numeric_limits<double>::infinity();
  return tween.delay + static_cast<double>(tween.duration) * tween.loops;
}

bool TweenPlayer::Goto(TweenRecord& tween, double position) {
  const double length = Length(tween);
  position = std::clamp(position, 0.0, length);
  if (length - position < kTimeEpsilon) position = length;
  // Nothing has moved, so no value is written and no callback fires again.
  if (tween.started && position == tween.position) return true;
  const bool backwards = position < tween.position;
  const uint32_t run = tween.run;
  tween.position = position;
  if (position + kTimeEpsilon < tween.delay) {
    // Wound back into the delay (a yo-yo sequence on its way back): show the start.
    return !backwards || !tween.captured || Render(tween, 0, 0);
  }
  if (!tween.started && !Startup(tween)) return false;

  const double played = std::max(position - tween.delay, 0.0);
  long pass = tween.loops < 0 ? 0 : tween.loops - 1;
  double local = 0;
  if (tween.duration > 0) {
    pass = static_cast<long>(std::floor(played / tween.duration));
    local = played - static_cast<double>(pass) * tween.duration;
    // With delay 1, duration 2 and 3 loops, position 5.5 is pass 2 at 0.5 seconds. The end,
    // position 7, divides into pass 3, which does not exist, so it becomes the end of pass 2.
    if (tween.loops >= 0 && pass >= tween.loops) {
      pass = tween.loops - 1;
      local = tween.duration;
    }
  }
  if (!Render(tween, pass, local)) return false;

  if (position < length) {
    // A nested tween wound back from its end may complete again later.
    tween.complete = false;
    return true;
  }
  if (tween.complete) return true;
  tween.complete = true;
  if (!Fire(tween, tween.onComplete)) return false;
  // A nested tween is kept, since its sequence may still wind it back or replay it.
  if (tween.parent < 0 && tween.autoKill) manager_.Kill(tween, false);
  return Same(tween, run);
}

void TweenPlayer::Rewind(TweenRecord& tween) {
  tween.position = 0;
  tween.started = false;
  tween.complete = false;
  // Tells calls still running on this tween that it was rewound under them. `captured` stays set,
  // so the first start values are used again.
  ++tween.run;
  if (tween.kind == TweenKind::Sequence) {
    RestartPass(tween);
    tween.pass = 0;
  } else if (tween.captured && !Lost(tween)) {
    if (!Guard(tween, "value", [&] { WriteValue(tween, 0, 0); })) manager_.Kill(tween, false);
  }
}

bool TweenPlayer::Startup(TweenRecord& tween) {
  if (!tween.captured) {
    if (Lost(tween)) return false;
    if (!Guard(tween, "start value", [&] { CaptureStart(tween); })) {
      manager_.Kill(tween, false);
      return false;
    }
    tween.captured = true;
  }
  tween.started = true;
  return Fire(tween, tween.onStart);
}

bool TweenPlayer::Render(TweenRecord& tween, long pass, double local) {
  if (tween.kind == TweenKind::Sequence) return PlaySequence(tween, pass, local);
  if (Lost(tween)) return false;
  const long cycles = tween.loopType == LoopType::Incremental ? pass : 0;
  if (!Guard(tween, "value", [&] {
        WriteValue(tween, static_cast<float>(cycles), Progress(tween, pass, local));
      })) {
    // A tween that cannot write its value is killed, so the fault is not repeated every frame.
    manager_.Kill(tween, false);
    return false;
  }
  return Fire(tween, tween.onUpdate);
}

bool TweenPlayer::PlaySequence(TweenRecord& sequence, long pass, double local) {
  auto timeline = [&](long p, double l) {
    return sequence.duration * EaseValue(sequence.ease, Progress(sequence, p, l));
  };
  if (pass < sequence.pass) {  // wound back over a pass boundary: replay from the top
    RestartPass(sequence);
    sequence.pass = 0;
  }
  while (sequence.pass < pass) {
    // Finishes each skipped pass before the next, so a long frame still reaches the callbacks and
    // end values in between. A yo-yo is not rewound, as its next pass runs back from there.
    if (!Drive(sequence, timeline(sequence.pass, sequence.duration))) return false;
    ++sequence.pass;
    if (sequence.loopType != LoopType::Yoyo) RestartPass(sequence);
  }
  return Drive(sequence, timeline(pass, local));
}

void TweenPlayer::RestartPass(TweenRecord& sequence) {
  // Last entry first, so where two tweens share a value, the earlier one's start is written last
  // and stays.
  for (auto e = sequence.entries.rbegin(); e != sequence.entries.rend(); ++e)
    if (TweenRecord* nested = e->slot >= 0 ? manager_.Find(e->slot, e->generation) : nullptr)
      Rewind(*nested);
  sequence.cursor = 0;
  sequence.cursorAtStart = true;
}

bool TweenPlayer::Drive(TweenRecord& sequence, double to) {
  const bool fresh = sequence.cursorAtStart;
  const double from = sequence.cursor;
  const bool forwards = fresh || to >= from;
  const uint32_t run = sequence.run;
  sequence.cursor = to;
  sequence.cursorAtStart = false;
  const size_t count = sequence.entries.size();
  for (size_t k = 0; k < count; ++k) {
    SequenceEntry& entry = sequence.entries[forwards ? k : count - 1 - k];
    if (entry.slot < 0) {
      // One end of the step is left out so that neighbouring steps do not fire a callback twice:
      // going from 1 to 2 and then to 3 fires one at 2 only in the first step. A fresh pass
      // includes its start, or a callback at 0 would be missed.
      const bool crossed = forwards ? (fresh || from < entry.at) && entry.at <= to
                                    : to <= entry.at && entry.at < from;
      if (crossed && !Fire(sequence, entry.callback)) return false;
      continue;
    }
    TweenRecord* nested = manager_.Find(entry.slot, entry.generation);
    if (!nested) continue;
    const double local = to - entry.at;
    if (local < 0 && !nested->started && nested->position <= 0) continue;  // not reached yet
    Goto(*nested, std::max(local, 0.0));
    // A nested callback may have killed or rewound this sequence, which makes the rest of this
    // step obsolete.
    if (!Same(sequence, run)) return false;
  }
  return true;
}

// The callback is moved out while it runs, so it may replace itself through its handle.
bool TweenPlayer::Fire(TweenRecord& owner, std::function<void()>& callback) {
  const uint32_t run = owner.run;
  if (callback) {
    std::function<void()> running;
    running.swap(callback);
    Guard(owner, "callback", running);
    // An empty slot means no replacement was set, so the callback goes back for the next time,
    // even after a logged fault.
    if (!callback) callback.swap(running);
  }
  return Same(owner, run);
}

// A tween whose target is gone dies quietly.
bool TweenPlayer::Lost(TweenRecord& tween) {
  if (!tween.hasTarget || tween.target) return false;
  manager_.Kill(tween, false);
  return true;
}

}  // namespace engine
