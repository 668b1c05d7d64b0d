/*
 * Keeps each started routine in a heap-allocated entry and resumes it until it finishes, is
 * stopped or loses its active owner. Start runs the first stretch at once; Step later tests each
 * wait and resumes the innermost coroutine. Ending goes through Kill, which marks the entry dead,
 * while Sweep removes dead entries only outside Step, so indexes and references stay good during
 * the loop.
 */
#include "engine/routine/scheduler.h"

#include <algorithm>

#include "engine/base/time.h"
#include "engine/scene/component.h"
#include "engine/scene/guard.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {
// Game time sums float frame times, so a wait of exactly n frames' worth must not miss
// its frame by a rounding error.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

RoutineScheduler& RoutinesOf(World& world) {
  return world.PartAt<RoutineScheduler>(WorldPartSlot::Routines);
}

RoutineScheduler::RoutineScheduler() = default;

// Destroying the outermost frame also destroys the nested routines, which are held inside the
// frames awaiting them.
RoutineScheduler::~RoutineScheduler() {
  for (auto& e : entries_)
    if (e->top) e->top.destroy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  return RoutinesOf(gameObject().world()).Start(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
  RoutinesOf(gameObject().world()).Stop(handle);
}

void Component::StopAllRoutines() {
  RoutinesOf(gameObject().world()).StopOwnedBy(this);
}

// Returns an empty handle when the routine is empty or the owner's object is inactive; the routine
// is then destroyed without having run.
RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  if (!routine.valid() || !owner.gameObject().activeInHierarchy()) return {};
  Sweep();
  auto entry = std::make_unique<RoutineEntry>();
  entry->id = nextId_++;
  entry->top = entry->current = routine.Release();
  // The promise keeps this raw pointer, which stays valid as entries_ grows because the vector
  // moves only the unique_ptrs.
  entry->top.promise().entry = entry.get();
  entry->owner.Reset(&owner);
  entry->ownerKey = &owner;
  RoutineEntry& e = *entry;
  const RoutineHandle handle{e.id};
  entries_.push_back(std::move(entry));
  Resume(e);
  return handle;
}

// While running is set, Kill only marks the entry, since a coroutine that stops itself must not
// have its frame destroyed under it. The old wait is cleared first, because the coroutine stores
// its next one before resume returns.
void RoutineScheduler::Resume(RoutineEntry& e) {
  e.running = true;
  e.wait = WaitState{};
  e.current.resume();
  e.running = false;
  if (e.top.done()) {
    // A content error ends the routine and travels on to the caller; other standard exceptions are
    // logged against the owner and end only this routine.
    if (e.top.promise().failure) {
      try {
        std::rethrow_exception(e.top.promise().failure);
      } catch (const ContentError&) {
        Kill(e);
        throw;
      } catch (const std::exception& fault) {
        ReportFault(e.owner.get(), "routine", fault);
      }
    }
    Kill(e);
    return;
  }
  if (e.dead) Kill(e);  // stopped while it ran
}

// The frame test comes first, so even a zero-second wait takes at least one frame. A wait until
// 2.0 ends at 1.9999995 thanks to the epsilon. A missing operation or predicate counts as ready.
bool RoutineScheduler::Ready(const WaitState& w) const {
  if (Time::frameCount() <= w.suspendedAt) return false;
  switch (w.kind) {
    case WaitState::Kind::None:
    case WaitState::Kind::Frame:
      return true;
    case WaitState::Kind::GameSeconds:
      return Time::time() + kTimeEpsilon >= w.until;
    case WaitState::Kind::RealSeconds:
      return Time::unscaledTime() + kTimeEpsilon >= w.until;
    case WaitState::Kind::Async:
      return !w.operation || w.operation->isDone();
    case WaitState::Kind::Until:
      return !w.ready || w.ready();
  }
  return true;
}

void RoutineScheduler::Step() {
  stepping_ = true;
  // Routines started during this pass are appended beyond n and are first checked in the next
  // Step.
  const size_t n = entries_.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineEntry& e = *entries_[i];
    if (e.dead || !e.top) continue;
    Component* owner = e.owner.get();
    if (!owner || !owner->gameObject().activeInHierarchy()) {
      Kill(e);
      continue;
    }
    if (Ready(e.wait)) Resume(e);
  }
  stepping_ = false;
  Sweep();
}

void RoutineScheduler::Kill(RoutineEntry& e) {
  e.dead = true;
  needsSweep_ = true;
  if (e.running || !e.top) return;  // finished by Resume once the step returns
  e.top.destroy();
  e.top = e.current = {};
}

void RoutineScheduler::Sweep() {
  if (!needsSweep_ || stepping_) return;
  needsSweep_ = false;
  std::erase_if(entries_,
                [](const std::unique_ptr<RoutineEntry>& e) { return e->dead && !e->running; });
}

// Ids start at 1, so an empty handle, with id 0, matches nothing.
void RoutineScheduler::Stop(const RoutineHandle& handle) {
  for (auto& e : entries_)
    if (e->id == handle.id && !e->dead) Kill(*e);
}

// Compares the raw key because the owner Ref may already read as empty while its component is
// being destroyed.
void RoutineScheduler::StopOwnedBy(const Component* owner) {
  for (size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i]->ownerKey == owner && !entries_[i]->dead) Kill(*entries_[i]);
}

// Leaves out dead entries that still await a sweep.
size_t RoutineScheduler::runningCount() const {
  return static_cast<size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](auto& e) { return !e->dead; }));
}

}  // namespace engine
