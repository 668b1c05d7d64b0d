/*
 * Runs a component's operations by name after a delay. The Component methods forward to the
 * scheduler of their world, which lists the calls, and Step runs those whose time has come.
 * Cancelling only marks a call, because an operation may cancel while Step walks the list; the
 * marked ones are erased when Step ends.
 */
#include "engine/reflect/invoke.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/reflect/live_links.h"
#include "engine/reflect/type_info.h"
#include "engine/scene/component.h"
#include "engine/scene/guard.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {
constexpr double kTimeEpsilon = 1e-6;

InvokeScheduler& SchedulerOf(const Component& c) {
  return DelayedCallsOf(c.gameObject().world());
}
}  // namespace

InvokeScheduler& DelayedCallsOf(World& world) {
  return world.PartAt<InvokeScheduler>(WorldPartSlot::DelayedCalls);
}

void Component::Invoke(const std::string& operation, float delay) {
  // The negative period marks a single call; InvokeRepeating raises its period to at least 0 so as
  // not to look like one.
  SchedulerOf(*this).Schedule(*this, operation, delay, -1.0f);
}

void Component::InvokeRepeating(const std::string& operation, float delay, float period) {
  SchedulerOf(*this).Schedule(*this, operation, delay, std::max(period, 0.0f));
}

void Component::CancelInvoke() {
  SchedulerOf(*this).CancelAll(this);
}
void Component::CancelInvoke(const std::string& operation) {
  SchedulerOf(*this).Cancel(this, operation);
}
bool Component::IsInvoking(const std::string& operation) const {
  return SchedulerOf(*this).IsScheduled(this, operation);
}

void InvokeScheduler::Schedule(Component& owner, const std::string& operation, float delay,
                               float period) {
  const TypeInfo* type = Registry::Get().TypeOf(owner);
  const OperationInfo* op = type ? type->FindOperation(operation) : nullptr;
  if (!op || op->arity != 0) {
    Log::Error(owner.gameObject().Path() + ": no operation '" + operation +
               "' without arguments to call later");
    return;
  }
  // The reference tells when the owner is destroyed; the raw pointer beside it is only compared,
  // to match cancellations and queries.
  calls_.push_back(
      {Ref<Component>(&owner), &owner, operation, Time::time() + std::max(delay, 0.0f), period});
}

void InvokeScheduler::Cancel(const Component* owner, const std::string& operation) {
  for (Call& c : calls_)
    if (c.ownerKey == owner && c.operation == operation) c.cancelled = true;
}

void InvokeScheduler::CancelAll(const Component* owner) {
  for (Call& c : calls_)
    if (c.ownerKey == owner) c.cancelled = true;
}

bool InvokeScheduler::IsScheduled(const Component* owner, const std::string& operation) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
    return !c.cancelled && c.ownerKey == owner && c.operation == operation;
  });
}

void InvokeScheduler::Step() {
  const double now = Time::time();
  // Index loop: a call may schedule more calls, which wait for a later frame.
  const size_t n = calls_.size();
  for (size_t i = 0; i < n; ++i) {
    if (calls_[i].cancelled || calls_[i].due > now + kTimeEpsilon) continue;
    Component* owner = calls_[i].owner.get();
    if (!owner) {
      calls_[i].cancelled = true;
      continue;
    }
    // Settled before the call runs, so the operation sees its own single call as finished and can
    // cancel or reschedule itself. Adding to `due` and not to `now` keeps the rhythm when a frame
    // is late, and the floor makes a period of 0 still move on.
    if (calls_[i].period < 0)
      calls_[i].cancelled = true;
    else
      calls_[i].due += std::max(calls_[i].period, Time::kFixedDeltaTime * 0.5f);
    // Copied because the operation may schedule more and so grow calls_, which can move its
    // entries.
    const std::string operation = calls_[i].operation;
    Guarded(owner, operation.c_str(),
            [&] { CallOperation(*owner, operation, nullptr, &LiveLinks()); });
  }
  std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

}  // namespace engine
