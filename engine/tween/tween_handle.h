#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/tween/ease.h"

namespace engine {

class TweenManager;
struct TweenRecord;

// What a tween does after each pass: start over, turn back (forth and back are two
// passes), or start over from where the last pass ended.
enum class LoopType { Restart, Yoyo, Incremental };

// A small value naming one tween of the live world's TweenManager. It goes stale when
// the tween is killed (completed tweens are killed unless auto-kill is off); every
// call on a stale handle does nothing and every query reads as a dead tween.
//
// A tween put into a sequence is driven by the sequence: its own delay and loops are
// read when it is added, its callbacks still fire, and Restart, Pause, Play and
// Complete on it do nothing (Kill takes it out of the sequence's play).
class TweenHandle {
 public:
  TweenHandle() = default;
  TweenHandle(TweenManager* manager, uint32_t slot, uint32_t generation)
      : manager_(manager), slot_(slot), generation_(generation) {}

  TweenHandle& SetEase(Ease ease);
  // Seconds before the tween starts; its start values are read when the delay ends.
  TweenHandle& SetDelay(float seconds);
  // `loops` passes (-1: endless; 0 counts as 1).
  TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
  // true: advances by unscaled time, so it runs on while the time scale is 0.
  TweenHandle& SetUpdate(bool realTime);
  TweenHandle& SetId(std::string id);
  // false: a completed tween stays in the pool, ready for Restart, until killed.
  TweenHandle& SetAutoKill(bool autoKill);
  // Start: when the delay is over, before the first value is written. Update: after
  // each value write. Complete: after the final value. A tween killed because its
  // target was destroyed fires none of them any more.
  TweenHandle& OnStart(std::function<void()> callback);
  TweenHandle& OnUpdate(std::function<void()> callback);
  TweenHandle& OnComplete(std::function<void()> callback);

  // Neither completed nor killed.
  bool IsActive() const;
  // Active and not paused.
  bool IsPlaying() const;
  // Completed and kept alive (auto-kill off).
  bool IsComplete() const;
  // Seconds played, without the start delay, over all passes.
  float Elapsed() const;
  // Seconds of all passes, without the start delay; infinite for endless loops.
  float Duration() const;

  // With `complete`, jumps to the end first (completion callback included).
  void Kill(bool complete = false);
  // From the beginning, start delay included, with the start values read the first
  // time; a completed tween kept alive plays again.
  void Restart();
  void Pause();
  void Play();
  // Jumps to the end and completes; an endless tween ends with its current pass.
  void Complete();

  // Building a sequence (this handle must name one that has not started yet). The added
  // tween must not have started or be in a sequence already.
  TweenHandle& Append(const TweenHandle& tween);
  // At the start of the last thing added.
  TweenHandle& Join(const TweenHandle& tween);
  TweenHandle& Insert(float at, const TweenHandle& tween);
  TweenHandle& AppendInterval(float seconds);
  TweenHandle& PrependInterval(float seconds);
  TweenHandle& AppendCallback(std::function<void()> callback);

 private:
  TweenRecord* Live() const;
  // Live and not driven by a sequence.
  TweenRecord* LiveOnItsOwn() const;

  TweenManager* manager_ = nullptr;
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace engine
