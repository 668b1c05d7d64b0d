/*
 * Steps a World in frames of 1/60 s and checks on which frame routines and calls by name go on.
 * Host logs each mark with the frame number, so one comparison covers both order and timing.
 * Starting a routine runs it up to its first wait, and later steps resume it. The time scale is
 * shared state, so tests that set it to 0 set it back to 1.
 */
#include <gtest/gtest.h>

#include "engine/base/time.h"
#include "engine/routine/routine.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/world.h"
#include "recorder.h"

namespace {
using engine::Routine;
using engine::Time;
using engine::World;
namespace Wait = engine::Wait;

const float kFrame = 1.0f / 60;

struct Host : engine::Component {
  std::vector<std::string> log;
  void Mark(const std::string& what) {
    log.push_back(what + "@" + std::to_string(Time::frameCount()));
  }
  // The parameters are taken by value because they must outlive the wait: a coroutine keeps its
  // own copies of them, whereas a reference could dangle.
  Routine Seconds(float s, bool real = false) {
    Mark("begin");
    if (real)
      co_await Wait::RealSeconds(s);
    else
      co_await Wait::Seconds(s);
    Mark("end");
  }
  Routine Child() {
    Mark("child");
    co_await Wait::Frame();
    Mark("child-done");
  }
  Routine Parent() {
    Mark("parent");
    // The child starts within the same frame, and the parent goes on in the frame in which the
    // child ends, without losing one in between.
    co_await Child();
    Mark("parent-done");
  }
};

struct RoutineTest : ::testing::Test {
  // Declared before host, whose initialiser uses it; members are initialised in the order of their
  // declaration.
  World world;
  Host* host = world.CreateObject("host")->AddComponent<Host>();
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(kFrame);
  }
};

TEST_F(RoutineTest, ZeroWaitRunsAtOnceThenResumesNextFrame) {
  Frames(1);
  // Starts at frame 1. Even a wait of 0 seconds gives up the rest of the frame, so the end comes
  // at frame 2.
  host->StartRoutine(host->Seconds(0));
  EXPECT_EQ(host->log, (std::vector<std::string>{"begin@1"}));
  Frames(1);
  EXPECT_EQ(host->log, (std::vector<std::string>{"begin@1", "end@2"}));
}

TEST_F(RoutineTest, GameTimeWaitResumesOnTheFirstFrameItHasPassed) {
  host->StartRoutine(host->Seconds(0.5f));  // 30 frames of 1/60 s
  Frames(29);
  EXPECT_EQ(host->log.size(), 1u);
  Frames(1);
  EXPECT_EQ(host->log.back(), "end@30");
}

// Frames are still counted while paused. The real-time wait of 0.1 s ends after 6 frames; the
// game-time wait begins to count after the 60 paused ones and ends at 66.
TEST_F(RoutineTest, PauseFreezesGameTimeWaitsButNotRealTimeWaits) {
  auto* other = world.CreateObject("other")->AddComponent<Host>();
  host->StartRoutine(host->Seconds(0.1f));
  other->StartRoutine(other->Seconds(0.1f, true));
  Time::SetTimeScale(0);
  Frames(60);
  EXPECT_EQ(host->log.size(), 1u);
  EXPECT_EQ(other->log.back(), "end@6");
  Time::SetTimeScale(1);
  Frames(6);
  EXPECT_EQ(host->log.back(), "end@66");
}

TEST_F(RoutineTest, DeactivatingOrDestroyingTheOwnerEndsItsRoutines) {
  host->StartRoutine(host->Seconds(0.1f));
  host->gameObject().SetActive(false);
  host->gameObject().SetActive(true);
  Frames(20);
  // The wait would have ended within these 20 frames, so the missing "end" shows that reactivating
  // the owner does not revive its routine.
  EXPECT_EQ(host->log.size(), 1u);
  EXPECT_EQ(RoutinesOf(world).runningCount(), 0u);

  host->StartRoutine(host->Seconds(0.1f));
  world.Destroy(&host->gameObject());
  Frames(1);
  // One step is far less than the 6 frames the wait needs, so the zero comes from the destruction
  // and not from the routine finishing.
  EXPECT_EQ(RoutinesOf(world).runningCount(), 0u);
}

TEST_F(RoutineTest, DisablingTheComponentKeepsItsRoutines) {
  host->StartRoutine(host->Seconds(0));
  host->SetEnabled(false);
  Frames(1);
  EXPECT_EQ(host->log.back(), "end@1");
}

TEST_F(RoutineTest, StopEndsOneRoutine) {
  auto handle = host->StartRoutine(host->Seconds(0.1f));
  host->StartRoutine(host->Seconds(0.1f));
  host->StopRoutine(handle);
  Frames(6);
  // Both routines would end at frame 6, so a single entry shows that the other one was left
  // running.
  EXPECT_EQ(std::count(host->log.begin(), host->log.end(), "end@6"), 1);
}

TEST_F(RoutineTest, AwaitingARoutineRunsItAsANestedStep) {
  host->StartRoutine(host->Parent());
  Frames(1);
  EXPECT_EQ(host->log,
            (std::vector<std::string>{"parent@0", "child@0", "child-done@1", "parent-done@1"}));
}

TEST_F(RoutineTest, RoutineStartedFromARoutineRunsAtOnce) {
  struct Starter : engine::Component {
    Host* other = nullptr;
    Routine Go() {
      co_await Wait::Frame();
      // Runs in the middle of a step. The new routine begins at once but is not resumed in that
      // same step, so its end falls on frame 2.
      other->StartRoutine(other->Seconds(0));
    }
  };
  auto* starter = world.CreateObject("s")->AddComponent<Starter>();
  starter->other = host;
  starter->StartRoutine(starter->Go());
  Frames(1);
  EXPECT_EQ(host->log, (std::vector<std::string>{"begin@1"}));
  Frames(1);
  EXPECT_EQ(host->log.back(), "end@2");
}

TEST_F(RoutineTest, StartingOnAnInactiveOwnerDoesNothing) {
  host->gameObject().SetActive(false);
  // Seconds is called before StartRoutine can refuse, yet the log stays empty: creating a routine
  // does not run its body.
  EXPECT_FALSE(host->StartRoutine(host->Seconds(0)));
  EXPECT_TRUE(host->log.empty());
}

TEST(InvokeTest, DelayedAndRepeatingCallsByName) {
  using test::Recorder;
  // The journal is static and shared between tests, so entries from earlier ones have to go first.
  Recorder::Journal().clear();
  World world;
  auto* r = world.CreateObject("r")->AddComponent<Recorder>();
  r->Invoke("Ping", 0.05f);                // due at frame 3
  r->InvokeRepeating("Ping", 0.1f, 0.1f);  // frames 6, 12, 18
  // Drops what creating the object has logged, which leaves r.Start as the first entry once the
  // world steps.
  Recorder::Journal().clear();
  for (int i = 0; i < 3; ++i) world.Step(kFrame);
  EXPECT_EQ(Recorder::Journal(), (std::vector<std::string>{"r.Start", "r.Ping"}));
  for (int i = 0; i < 15; ++i) world.Step(kFrame);
  // Over 18 frames the single call comes at 3 and the repeating one at 6, 12 and 18, which makes
  // 4.
  EXPECT_EQ(std::count(Recorder::Journal().begin(), Recorder::Journal().end(), "r.Ping"), 4);
  EXPECT_TRUE(r->IsInvoking("Ping"));

  Time::SetTimeScale(0);
  for (int i = 0; i < 30; ++i) world.Step(kFrame);
  EXPECT_EQ(std::count(Recorder::Journal().begin(), Recorder::Journal().end(), "r.Ping"), 4);
  // Time must run again before the object is destroyed, or the pause would explain the missing
  // calls. The next 12 frames would otherwise bring two more.
  Time::SetTimeScale(1);

  engine::Ref<Recorder> ref(r);
  world.Destroy(&r->gameObject());
  for (int i = 0; i < 12; ++i) world.Step(kFrame);
  EXPECT_FALSE(ref);
  EXPECT_EQ(std::count(Recorder::Journal().begin(), Recorder::Journal().end(), "r.Ping"), 4);
}

TEST(InvokeTest, CancelAndUnknownNames) {
  using test::Recorder;
  Recorder::Journal().clear();
  World world;
  auto* r = world.CreateObject("r")->AddComponent<Recorder>();
  r->InvokeRepeating("Ping", 0, 0.1f);
  // An unknown name is accepted without an exception and leaves no call pending.
  r->Invoke("NoSuchOperation", 0);
  EXPECT_FALSE(r->IsInvoking("NoSuchOperation"));
  // Cancelled before any step. The count of 0 below also shows that a delay of 0 does not make the
  // call on the spot.
  r->CancelInvoke("Ping");
  for (int i = 0; i < 10; ++i) world.Step(kFrame);
  EXPECT_EQ(std::count(Recorder::Journal().begin(), Recorder::Journal().end(), "r.Ping"), 0);
}

}  // namespace
