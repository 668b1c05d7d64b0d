#pragma once
// Moves tweens along their timelines. Internal to the tween library.
#include <cstdint>
#include <functional>

namespace engine {

class TweenManager;
struct TweenRecord;

// A timeline is the start delay followed by the passes. Moving a tween writes its value
// at the new place and fires the callbacks that fall due on the way: start when the
// delay is over, update after each write, completion at the end. A sequence moves its
// entries in timeline order (backwards on the way back of a yo-yo pass).
class TweenPlayer {
 public:
  explicit TweenPlayer(TweenManager& manager) : manager_(manager) {}

  // Moves to `position` seconds from the beginning (delay included). False if the
  // tween was killed or restarted on the way.
  bool Goto(TweenRecord& tween, double position);
  // Back to the beginning: start values written again, start and completion re-armed.
  void Rewind(TweenRecord& tween);
  // Delay plus all passes; infinite for endless loops.
  static double Length(const TweenRecord& tween);

 private:
  bool Startup(TweenRecord& tween);
  bool Render(TweenRecord& tween, long pass, double local);
  bool PlaySequence(TweenRecord& sequence, long pass, double local);
  bool Drive(TweenRecord& sequence, double to);
  void RestartPass(TweenRecord& sequence);
  bool Fire(TweenRecord& owner, std::function<void()>& callback);
  bool Lost(TweenRecord& tween);

  TweenManager& manager_;
};

}  // namespace engine
