#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/world_part.h"
#include "engine/tween/tween_handle.h"

namespace engine {

class World;
struct TweenRecord;
enum class TweenKind;

// Owns every tween of a world in a pool of reusable slots and advances them at step 6
// of the frame, in the order they were made (so of two tweens on one value, the later
// one writes last). Callbacks may make, kill or restart tweens while the manager
// steps: slots never move, and killed tweens give their slot back once no tween code
// is running. The pool only grows when more tweens live at once than ever before.
class TweenManager : public WorldPart {
 public:
  TweenManager();
  ~TweenManager() override;
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // Advances every playing tween by the frame's scaled or unscaled delta.
  void Step() override;
  void KillAll();
  // Tweens that are neither completed nor killed, nested ones included.
  int activeCount() const;
  // The tweens with this id that play on their own; returns how many.
  int Restart(const std::string& id);
  int Kill(const std::string& id);

  // Library internals, for the factory functions and handles.
  TweenRecord& Create(TweenKind kind);
  TweenHandle HandleOf(const TweenRecord& record);
  // The live (not killed) tween in that slot with that generation, or null.
  TweenRecord* Find(uint32_t slot, uint32_t generation) const;
  void Kill(TweenRecord& tween, bool complete);
  void Restart(TweenRecord& tween);
  void Complete(TweenRecord& tween);

 private:
  struct OrderEntry {
    uint32_t slot;
    uint32_t generation;
  };
  // Counts nested manager calls; slots are given back only when it drops to zero.
  class Busy {
   public:
    explicit Busy(TweenManager& manager) : manager_(manager) { ++manager_.busy_; }
    ~Busy();

   private:
    TweenManager& manager_;
  };

  void Release(TweenRecord& tween);
  void Sweep();
  void CompactOrder();

  std::vector<std::unique_ptr<TweenRecord>> slots_;
  std::vector<uint32_t> freeSlots_;
  std::vector<OrderEntry> order_;  // top-level tweens in creation order, with stale ones
  std::vector<uint32_t> killed_;   // waiting to give their slot back
  int busy_ = 0;
  bool orderDirty_ = false;
};

// The world's tweens, made on first use.
TweenManager& TweensOf(World& world);

}  // namespace engine
