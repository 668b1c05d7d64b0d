#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/scene/ref.h"
#include "engine/scene/world_part.h"

namespace engine {

class Component;
class World;

// One started routine: its outermost coroutine, the innermost one now suspended, what
// that one waits for, and the owning component.
struct RoutineEntry {
  uint64_t id = 0;
  Routine::Handle top;
  Routine::Handle current;
  WaitState wait;
  Ref<Component> owner;
  const Component* ownerKey = nullptr;
  bool running = false;
  bool dead = false;
};

// Runs the timed routines of all components: started at once up to their first wait,
// resumed at step 5 of the frame once the wait is over.
class RoutineScheduler : public WorldPart {
 public:
  RoutineScheduler();
  ~RoutineScheduler() override;

  RoutineHandle Start(Component& owner, Routine routine);
  void Stop(const RoutineHandle& handle);
  void StopOwnedBy(const Component* owner);
  void Step() override;
  void OnOwnerDeactivated(const Component* owner) override { StopOwnedBy(owner); }
  void OnOwnerDestroyed(const Component* owner) override { StopOwnedBy(owner); }
  size_t runningCount() const;

 private:
  void Resume(RoutineEntry& entry);
  bool Ready(const WaitState& wait) const;
  void Kill(RoutineEntry& entry);
  void Sweep();

  std::vector<std::unique_ptr<RoutineEntry>> entries_;
  uint64_t nextId_ = 1;
  bool stepping_ = false;
  bool needsSweep_ = false;
};

// The world's routines, made on first use.
RoutineScheduler& RoutinesOf(World& world);

}  // namespace engine
