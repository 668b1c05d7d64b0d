/*
 * Checks components that turn engine callbacks into events, by hooking counters to the events and
 * comparing how often they fire. Some tests call the callbacks directly, others step the world at
 * 60 frames a second so that delays, activation and scene loads run their course. Switches, tags,
 * time scale and the enabled state decide whether an event gets through.
 */
#include "frontend/event_relays.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include "engine/base/time.h"
#include "engine/physics/box_collider.h"
#include "engine/reflect/json.h"
#include "engine/scene/world.h"

namespace {
using engine::World;

// Counts how often each relay's events fire.
struct Counter {
  int fired = 0;
  // The listener holds `this`, so a counter must stay at its address while the event can still
  // fire. One counter may be hooked to several events and then gives their sum.
  void Hook(engine::Event& event) {
    event.AddListener([this] { ++fired; });
  }
};

const float kFrame = 1.0f / 60;

TEST(LifeCycleActions, FiresOnlyBehindItsSwitches) {
  World world;
  engine::SceneObject* o = world.CreateObject("relay");
  // The object is inactive while the relay is added and hooked, so the counters are in place
  // before its first activation.
  o->SetActive(false);
  auto* relay = o->AddComponent<LifeCycleActions>();
  Counter start, awake, enable, disable;
  start.Hook(relay->OnStartEvent);
  awake.Hook(relay->OnAwakeEvent);
  enable.Hook(relay->OnEnableEvent);
  disable.Hook(relay->OnDisableEvent);
  o->SetActive(true);
  world.Step(kFrame);
  o->SetActive(false);
  EXPECT_EQ(start.fired + awake.fired + enable.fired + disable.fired, 0);

  // The first activation has passed by now, so only enabling and disabling can be expected to fire
  // again.
  relay->ShowLifeCycleEvents = {true, true, true, true};
  o->SetActive(true);
  o->SetActive(false);
  EXPECT_EQ(enable.fired, 1);
  EXPECT_EQ(disable.fired, 1);
  EXPECT_EQ(awake.fired, 0);  // creation happened once, before the switch
}

// Members are initialised in the order declared, so `world` must stay above the relay and the
// rider that are created in it.
struct ColliderActionsTest : ::testing::Test {
  World world;
  ColliderActions* relay = world.CreateObject("zone")->AddComponent<ColliderActions>();
  engine::BoxCollider* rider = world.CreateObject("rider")->AddComponent<engine::BoxCollider>();
  Counter enter, exit, stay;
  ColliderActionsTest() {
    relay->ObservedTag = "Player";
    rider->gameObject().SetTag("Player");
    enter.Hook(relay->OnTriggerEnterEvent);
    exit.Hook(relay->OnTriggerExitEvent);
    stay.Hook(relay->OnTriggerStayEvent);
  }
  // Calls the handlers directly in the order of a real contact, so no physics step or overlapping
  // shapes are needed.
  void TouchAll() {
    relay->OnTriggerEnter(*rider);
    relay->OnTriggerStay(*rider);
    relay->OnTriggerExit(*rider);
  }
};

TEST_F(ColliderActionsTest, AllSwitchesOffFiresNothing) {
  TouchAll();
  EXPECT_EQ(enter.fired + exit.fired + stay.fired, 0);
  EXPECT_FALSE(relay->Player);
}

TEST_F(ColliderActionsTest, ExitOnlyFiresButNeverRemembers) {
  // The switches run enter, exit, stay, which differs from the order of the calls in TouchAll: the
  // middle one is exit.
  relay->ShowCallBackEvents = {false, true, false};
  TouchAll();
  EXPECT_EQ(exit.fired, 1);
  EXPECT_EQ(enter.fired + stay.fired, 0);
  EXPECT_FALSE(relay->Player);
}

TEST_F(ColliderActionsTest, TagsCompareExactly) {
  relay->ShowCallBackEvents = {true, true, true};
  rider->gameObject().SetTag("player");
  TouchAll();
  EXPECT_EQ(enter.fired + exit.fired + stay.fired, 0);
  rider->gameObject().SetTag("Player");
  TouchAll();
  EXPECT_EQ(enter.fired + exit.fired + stay.fired, 3);
  // Leaving does not clear the memory: the rider is still held although TouchAll ends with the
  // exit.
  EXPECT_EQ(relay->Player.get(), rider);
}

TEST_F(ColliderActionsTest, DestroysTheRememberedColliderLater) {
  relay->ShowCallBackEvents = {true, false, false};
  relay->OnTriggerEnter(*rider);
  engine::Ref<engine::SceneObject> gone(&rider->gameObject());
  // A delay of 0.05 seconds is three frames: after one frame the object must still exist, and
  // after four, about 0.067 seconds, it must be gone.
  relay->DestroyPlayer(0.05f);
  world.Step(kFrame);
  EXPECT_TRUE(gone);
  for (int i = 0; i < 3; ++i) world.Step(kFrame);
  EXPECT_FALSE(gone);
  // Nothing remembered of a 2D contact: a bound call is logged, not fatal.
  engine::Event button;
  const engine::Json zero = 0;
  button.Bind(*relay, "Destroy2DPlayer", &zero);
  EXPECT_NO_THROW(button.Invoke());
}

TEST(CustomActions, FiresAfterItsDelayInGameTimeOncePerCall) {
  World world;
  auto* relay = world.CreateObject("relay")->AddComponent<CustomActions>();
  relay->DelayTime = 2;
  Counter fired;
  fired.Hook(relay->OnCustomEvent);
  relay->InvokeCustomEvent();
  relay->InvokeCustomEvent();
  engine::Time::SetTimeScale(0);
  // Five seconds of frames at time scale 0 must not use up any of the two-second delay.
  for (int i = 0; i < 300; ++i) world.Step(kFrame);
  EXPECT_EQ(fired.fired, 0);
  engine::Time::SetTimeScale(1);
  // Two seconds are 120 frames, so nothing may fire in the first 119 and both pending calls fire
  // on the next.
  for (int i = 0; i < 119; ++i) world.Step(kFrame);
  EXPECT_EQ(fired.fired, 0);
  world.Step(kFrame);
  EXPECT_EQ(fired.fired, 2);
}

TEST(CustomActions, DeactivationCancelsTheFiring) {
  World world;
  auto* relay = world.CreateObject("relay")->AddComponent<CustomActions>();
  Counter fired;
  fired.Hook(relay->OnCustomEvent);
  relay->InvokeCustomEvent();
  relay->gameObject().SetActive(false);
  // Activating again must not revive the firing that was pending when the object was switched off.
  relay->gameObject().SetActive(true);
  world.Step(kFrame);
  EXPECT_EQ(fired.fired, 0);
}

// Scenes that each hold one empty root.
struct EmptyScenes : engine::SceneSource {
  int SceneCount() const override { return 3; }
  std::string SceneName(int i) const override { return "s" + std::to_string(i); }
  // Hands back an empty prepared scene at once and ignores the progress callback; the content is
  // made in Build.
  std::unique_ptr<engine::PreparedScene> Prepare(int, const std::function<void(float)>&) override {
    return std::make_unique<engine::PreparedScene>();
  }
  void Build(engine::PreparedScene&, engine::Scene& scene) override {
    World::current().CreateObject("root", nullptr, &scene);
  }
};

TEST(SceneActions, ASurvivorHearsEveryLoadWhileEnabled) {
  World world;
  EmptyScenes scenes;
  world.sceneManager().SetSource(&scenes);
  // Scene 0 is loaded before the relay exists, so this load is not in the counts.
  world.sceneManager().LoadNow(0);
  engine::SceneObject* keeper = world.CreateObject("keeper");
  world.DontDestroyOnLoad(keeper);
  auto* relay = keeper->AddComponent<SceneActions>();
  Counter loaded, unloaded;
  loaded.Hook(relay->OnLevelLoaded);
  unloaded.Hook(relay->OnLevelUnloaded);

  SceneChange* change = keeper->AddComponent<SceneChange>();
  change->SceneBuildIndex = 1;
  // Replaces scene 0 with scene 1, which counts one load and one unload. The additive load of
  // scene 2 then adds a load alone, giving 2 and 1, and UnloadScene brings the unloads to 2.
  change->LoadScene();
  world.Step(kFrame);
  change->SceneBuildIndex = 2;
  change->mode = engine::LoadSceneMode::Additive;
  change->LoadScene();
  world.Step(kFrame);
  EXPECT_EQ(loaded.fired, 2);
  EXPECT_EQ(unloaded.fired, 1);
  change->UnloadScene();
  world.Step(kFrame);
  EXPECT_EQ(unloaded.fired, 2);

  // A disabled relay stops listening, so the load that follows leaves the count at 2.
  relay->SetEnabled(false);
  change->LoadScene();
  world.Step(kFrame);
  EXPECT_EQ(loaded.fired, 2);
}

}  // namespace
