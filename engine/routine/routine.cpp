/*
 * Links nested coroutines and the scheduler through the promise. A Routine owns its coroutine
 * frame until Release; co_await makes a child run under the parent's RoutineEntry, and the entry's
 * current follows whichever coroutine is innermost. The Wait functions only fill in a WaitState,
 * which awaiting moves into that entry for the scheduler to test.
 */
#include "engine/routine/routine.h"

#include "engine/base/time.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/scene_manager.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

// A finished child hands control straight to its parent. The outermost routine has none, so
// control returns to whoever resumed it and the frame stays suspended at its end, where done() and
// failure can still be read.
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  auto& promise = h.promise();
  if (promise.parent) {
    if (promise.entry) promise.entry->current = promise.parent;
    return promise.parent;
  }
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle parent) noexcept {
  child.promise().parent = parent;
  child.promise().entry = parent.promise().entry;
  if (auto* entry = parent.promise().entry) entry->current = child;
  return child;
}

// Runs in the parent, so a child's exception surfaces at the parent's co_await and can be caught
// there.
void Routine::Awaiter::await_resume() {
  if (child && child.promise().failure) std::rethrow_exception(child.promise().failure);
}

namespace Wait {

void Awaitable::await_suspend(Routine::Handle h) noexcept {
  RoutineEntry* entry = h.promise().entry;
  if (!entry) return;
  entry->wait = std::move(state);
  entry->wait.suspendedAt = Time::frameCount();
  entry->current = h;
}

// The deadline is fixed when this is called, not when it is awaited: Seconds(2) made at time 10
// gives until = 12.
Awaitable Seconds(float seconds) {
  Awaitable a;
  a.state.kind = WaitState::Kind::GameSeconds;
  a.state.until = Time::time() + seconds;
  return a;
}

Awaitable RealSeconds(float seconds) {
  Awaitable a;
  a.state.kind = WaitState::Kind::RealSeconds;
  a.state.until = Time::unscaledTime() + seconds;
  return a;
}

Awaitable Frame() {
  Awaitable a;
  a.state.kind = WaitState::Kind::Frame;
  return a;
}

Awaitable Until(std::function<bool()> ready) {
  Awaitable a;
  a.state.kind = WaitState::Kind::Until;
  a.state.ready = std::move(ready);
  return a;
}

Awaitable ForAsync(std::shared_ptr<AsyncOperation> operation) {
  Awaitable a;
  a.state.kind = WaitState::Kind::Async;
  a.state.operation = std::move(operation);
  return a;
}

}  // namespace Wait
}  // namespace engine
