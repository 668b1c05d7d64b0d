#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class AsyncOperation;
struct RoutineEntry;

// What a suspended routine waits for; the scheduler checks it at step 5 of each frame.
struct WaitState {
  enum class Kind { None, Frame, GameSeconds, RealSeconds, Async, Until };
  Kind kind = Kind::None;
  long suspendedAt = 0;  // frame number; every wait resumes on a later frame
  double until = 0;      // game or real time to reach
  std::function<bool()> ready;
  std::shared_ptr<AsyncOperation> operation;
};

// A timed routine: a coroutine returned unstarted. Start it on the component that is
// to own it (Component::StartRoutine), or co_await it from another routine to run it
// as a nested step.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    RoutineEntry* entry = nullptr;
    std::coroutine_handle<promise_type> parent;
    std::exception_ptr failure;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

  bool valid() const { return static_cast<bool>(handle_); }
  Handle Release() { return std::exchange(handle_, {}); }

  // Awaiting a routine runs it as a step of the awaiting one, under the same owner.
  struct Awaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume();
  };
  Awaiter operator co_await() && noexcept { return Awaiter{handle_}; }

 private:
  Handle handle_;
};

// Identifies a started routine, for StopRoutine.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

// Awaitables for use inside a routine.
namespace Wait {
struct Awaitable {
  WaitState state;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept;
  void await_resume() const noexcept {}
};
// Seconds of scaled game time; 0 resumes on the next frame.
Awaitable Seconds(float seconds);
// Seconds of real time, unaffected by the time scale.
Awaitable RealSeconds(float seconds);
// The next frame.
Awaitable Frame();
// Until the predicate holds, checked once a frame from the next frame on.
Awaitable Until(std::function<bool()> ready);
// Until the asynchronous operation is done.
Awaitable ForAsync(std::shared_ptr<AsyncOperation> operation);
}  // namespace Wait

}  // namespace engine
