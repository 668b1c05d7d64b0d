#pragma once
#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/world_part.h"

namespace engine {

class Component;
class World;

// Delayed and repeating calls of components' operations by registered name, counted
// in game time, run at step 5 of the frame. They run whether or not the component is
// active, and end when it is destroyed or the call is cancelled.
class InvokeScheduler : public WorldPart {
 public:
  void Schedule(Component& owner, const std::string& operation, float delay, float period);
  void Cancel(const Component* owner, const std::string& operation);
  void CancelAll(const Component* owner);
  bool IsScheduled(const Component* owner, const std::string& operation) const;
  void Step() override;
  void OnOwnerDestroyed(const Component* owner) override { CancelAll(owner); }

 private:
  struct Call {
    Ref<Component> owner;
    const Component* ownerKey;
    std::string operation;
    double due;
    float period;  // < 0: once
    bool cancelled = false;
  };
  std::vector<Call> calls_;
};

// The world's delayed calls, made on first use.
InvokeScheduler& DelayedCallsOf(World& world);

}  // namespace engine
