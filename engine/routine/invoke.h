#pragma once
#include <string>
#include <vector>

#include "engine/scene/ref.h"

namespace engine {

class Component;

// Delayed and repeating calls of components' operations by registered name, counted
// in game time, run at step 5 of the frame. They run whether or not the component is
// active, and end when it is destroyed or the call is cancelled.
class InvokeScheduler {
 public:
  void Schedule(Component& owner, const std::string& operation, float delay, float period);
  void Cancel(const Component* owner, const std::string& operation);
  void CancelAll(const Component* owner);
  bool IsScheduled(const Component* owner, const std::string& operation) const;
  void Step();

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

}  // namespace engine
