/*
 * Exercises scene loading against a source that builds tiny scenes in code. The fixture wires the
 * source and two listeners into the world's scene manager, and tests compare the scenes present
 * and the order of load events after stepping frames. Requests take effect at the end of a frame,
 * except LoadNow, which acts at once. For background loads, an atomic flag holds the reading of
 * scene 1 at its halfway point, so progress and activation can be observed in a known state.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "recorder.h"

namespace {
using engine::LoadSceneMode;
using engine::Scene;
using engine::World;

// Scenes "s0", "s1", "s2", each one root named after it. Preparing scene 1 blocks
// until released, to watch a background load in progress.
class CodeSource : public engine::SceneSource {
 public:
  // Written by a test or its helper thread while Prepare may be polling it on the loading thread,
  // hence atomic. It starts true, so a test that does not care about blocking is never held up.
  std::atomic<bool> release{true};
  int SceneCount() const override { return 3; }
  std::string SceneName(int i) const override { return "s" + std::to_string(i); }
  std::unique_ptr<engine::PreparedScene> Prepare(
      int i, const std::function<void(float)>& progress) override {
    // Reported before the wait, so a blocked load rests at a known value.
    progress(0.5f);
    while (i == 1 && !release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    progress(1.0f);
    return std::make_unique<engine::PreparedScene>();
  }
  void Build(engine::PreparedScene&, Scene& scene) override {
    // The scene is passed explicitly, as the one being built need not be the active one. Names run
    // together: "root" and "s1" give the "roots1" seen in the journal.
    World::current()
        .CreateObject("root" + scene.name, nullptr, &scene)
        ->AddComponent<test::Recorder>();
  }
};

struct SceneManagerTest : ::testing::Test {
  World world;
  CodeSource source;
  // A reference into world, which therefore has to be declared above it.
  engine::SceneManager& scenes = world.sceneManager();
  std::vector<std::string> events;
  SceneManagerTest() {
    scenes.SetSource(&source);
    scenes.AddLoadedListener([this](Scene& s, LoadSceneMode m) {
      events.push_back("loaded " + s.name + (m == LoadSceneMode::Additive ? " additive" : ""));
    });
    scenes.AddUnloadedListener([this](Scene& s) { events.push_back("unloaded " + s.name); });
  }
  // Scenes with a negative buildIndex are left out, so the lists hold just those that carry an
  // index from the source.
  std::vector<std::string> Loaded() const {
    std::vector<std::string> names;
    for (auto& s : world.scenes())
      if (s->buildIndex >= 0) names.push_back(s->name);
    return names;
  }
  void Frame() { world.Step(1.0f / 60); }
};

TEST_F(SceneManagerTest, SynchronousLoadAppliesAtFrameEndAndReplacesTheScene) {
  scenes.LoadNow(0);
  scenes.LoadScene(2);
  // The request is merely noted so far; s0 goes and s2 comes inside the Frame below.
  EXPECT_EQ(Loaded(), (std::vector<std::string>{"s0"}));
  Frame();
  EXPECT_EQ(Loaded(), (std::vector<std::string>{"s2"}));
  EXPECT_EQ(events, (std::vector<std::string>{"loaded s0", "unloaded s0", "loaded s2"}));
  EXPECT_EQ(world.activeScene()->name, "s2");
}

TEST_F(SceneManagerTest, AdditiveLoadKeepsTheOthersAndUnloadRemovesOne) {
  scenes.LoadNow(0);
  scenes.LoadScene(2, LoadSceneMode::Additive);
  Frame();
  EXPECT_EQ(Loaded(), (std::vector<std::string>{"s0", "s2"}));
  // An additive load does not change which scene is active.
  EXPECT_EQ(world.activeScene()->name, "s0");
  auto op = scenes.UnloadSceneAsync(2);
  EXPECT_FALSE(op->isDone());
  Frame();
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(Loaded(), (std::vector<std::string>{"s0"}));
  EXPECT_EQ(events.back(), "unloaded s2");
}

TEST_F(SceneManagerTest, BackgroundLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
  scenes.LoadNow(0);
  // Must be cleared before the load begins, or the worker could run past its wait before the test
  // looks.
  source.release = false;
  auto op = scenes.LoadSceneAsync(1);
  op->SetAllowSceneActivation(false);
  while (op->progress() < 0.45f) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // A frame neither advances nor finishes a load whose reading is still blocked.
  Frame();
  EXPECT_FLOAT_EQ(op->progress(), 0.45f);  // half read, scaled to 0.9
  source.release = true;
  while (op->progress() < 0.9f) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // The reading is complete, but activation is forbidden, so the old scene stays and progress
  // stops at 0.9.
  Frame();
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(Loaded(), (std::vector<std::string>{"s0"}));
  op->SetAllowSceneActivation(true);
  // The worker may still be handing its result over; the scene comes with the first
  // frame after it has.
  for (int i = 0; i < 5000 && !op->isDone(); ++i) {
    Frame();
    if (!op->isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(Loaded(), (std::vector<std::string>{"s1"}));
}

// Waiting for the reading leaves a background load prepared, so the very next frame
// activates it; with nothing loading it returns at once.
TEST_F(SceneManagerTest, AwaitReadingReturnsOnceTheBackgroundReadIsDone) {
  scenes.LoadNow(0);
  scenes.AwaitReading();
  source.release = false;
  auto op = scenes.LoadSceneAsync(1);
  // Releases the reading while the main thread is blocked in AwaitReading. Without a second thread
  // nothing could set the flag, and the wait would never end.
  std::thread releaser([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    source.release = true;
  });
  scenes.AwaitReading();
  EXPECT_TRUE(source.release);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  Frame();
  // Needed before releaser goes out of scope: destroying a joinable std::thread ends the program.
  releaser.join();
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(Loaded(), (std::vector<std::string>{"s1"}));
}

TEST_F(SceneManagerTest, SurvivorsOutliveSingleLoadsAndHearEveryLoad) {
  scenes.LoadNow(0);
  engine::SceneObject* keeper = world.CreateObject("keeper");
  world.DontDestroyOnLoad(keeper);
  scenes.LoadScene(1);
  Frame();
  scenes.LoadScene(2, LoadSceneMode::Additive);
  Frame();
  EXPECT_TRUE(keeper->alive());
  // Marking the keeper moves it out of s0 into the persistent scene, which a single load does not
  // clear.
  EXPECT_EQ(keeper->scene(), world.persistentScene());
  // Tests for "loaded" as a prefix, so "unloaded s0" does not count. The three are s0, s1 and s2.
  EXPECT_EQ(std::count_if(events.begin(), events.end(),
                          [](auto& e) { return e.rfind("loaded", 0) == 0; }),
            3);
}

TEST_F(SceneManagerTest, UnloadingDestroysTheScenesObjects) {
  scenes.LoadNow(0);
  engine::Ref<engine::SceneObject> root(world.activeScene()->roots.front());
  // Cleared after LoadNow, so the Awake and OnEnable of s0's root are not in the list. Its Start
  // is, because the frame runs its normal steps before the switch at its end, where the old scene
  // is torn down before the new one is built.
  test::Recorder::Journal().clear();
  scenes.LoadScene(1);
  Frame();
  EXPECT_FALSE(root);
  EXPECT_EQ(test::Recorder::Journal(),
            (std::vector<std::string>{"roots0.Start", "roots0.OnDisable", "roots0.OnDestroy",
                                      "roots1.Awake", "roots1.OnEnable"}));
}

}  // namespace
