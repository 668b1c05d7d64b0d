/*
 * Pins down when component hooks run, by playing small scenarios on a World and comparing the
 * journal that Recorder components write with an expected list. One table covers activation,
 * enabling, destruction and quitting; a second creates an object at a chosen step of a frame and
 * checks when its Start follows. The journal is static and shared by the tests, so a test that
 * reads it clears it first. The remaining tests cover references to destroyed objects, faults in
 * hooks, transform parenting and lookup by type.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/reflect/type_builder.h"
#include "engine/routine/routine.h"
#include "engine/scene/frame_system.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "recorder.h"

namespace {
using engine::SceneObject;
using engine::World;
using test::Recorder;
using Journal = std::vector<std::string>;

struct LifecycleCase {
  const char* name;
  // Acts on a fresh world and may push its own "--" markers into the journal, which show on which
  // side of a step a hook ran.
  std::function<void(World&)> play;
  Journal expected;
};

// The object is active when the Recorder is added, so Awake and OnEnable are journalled before
// this returns; Start waits for a Step.
SceneObject* WithRecorder(World& w, const char* name, engine::Transform* parent = nullptr) {
  SceneObject* o = w.CreateObject(name, parent);
  o->AddComponent<Recorder>();
  return o;
}

class LifecycleTest : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(LifecycleTest, HooksRunInOrder) {
  // Must come before the scenario, as entries from an earlier test would otherwise lead the list.
  // The comparison happens while the world is still alive, so hooks run by its teardown cannot add
  // to it.
  Recorder::Journal().clear();
  World world;
  GetParam().play(world);
  EXPECT_EQ(Recorder::Journal(), GetParam().expected);
}

// Shorter than the 0.02 s fixed step, so a first frame holds no FixedUpdate: 0.0167 s has passed
// after one frame and 0.0333 s after two, which makes room for one step in the second.
const float kFrame = 1.0f / 60;

INSTANTIATE_TEST_SUITE_P(
    Cases, LifecycleTest,
    ::testing::Values(
        LifecycleCase{"CreatedActive_StartsNextFrameBeforeUpdate",
                      [](World& w) {
                        // Update and FixedUpdate are journalled just for recorders with this flag;
                        // cases that leave it off step frames without such entries.
                        WithRecorder(w, "a")->GetComponent<Recorder>()->recordFrames = true;
                        Recorder::Journal().push_back("--frame");
                        w.Step(kFrame);
                        w.Step(kFrame);
                      },
                      {"a.Awake", "a.OnEnable", "--frame", "a.Start", "a.Update", "a.FixedUpdate",
                       "a.Update"}},
        LifecycleCase{"CreatedInactive_WaitsForActivation",
                      [](World& w) {
                        SceneObject* o = w.CreateObject("a");
                        // Deactivated before the component is added, so that even Awake has to
                        // wait. The Step that follows leaves no entry.
                        o->SetActive(false);
                        o->AddComponent<Recorder>();
                        w.Step(kFrame);
                        Recorder::Journal().push_back("--activate");
                        o->SetActive(true);
                        w.Step(kFrame);
                      },
                      {"--activate", "a.Awake", "a.OnEnable", "a.Start"}},
        LifecycleCase{"DisabledComponent_AwakesButNeitherEnablesNorStarts",
                      [](World& w) {
                        SceneObject* o = w.CreateObject("a");
                        o->SetActive(false);
                        // Disabled while the object is still inactive, so activation finds it
                        // switched off. Awake depends on the object being active alone, while
                        // OnEnable and Start also need the component enabled.
                        o->AddComponent<Recorder>()->SetEnabled(false);
                        o->SetActive(true);
                        w.Step(kFrame);
                        Recorder::Journal().push_back("--enable");
                        o->GetComponent<Recorder>()->SetEnabled(true);
                        w.Step(kFrame);
                      },
                      {"a.Awake", "--enable", "a.OnEnable", "a.Start"}},
        LifecycleCase{"ReEnable_StartsOnlyOnce",
                      [](World& w) {
                        auto* r = WithRecorder(w, "a")->GetComponent<Recorder>();
                        w.Step(kFrame);
                        // Start has already run in the Step above, so switching off and on repeats
                        // OnDisable and OnEnable but not Start.
                        r->SetEnabled(false);
                        r->SetEnabled(true);
                        w.Step(kFrame);
                      },
                      {"a.Awake", "a.OnEnable", "a.Start", "a.OnDisable", "a.OnEnable"}},
        LifecycleCase{"DeactivatedBeforeStart_StartsWhenBackAgain",
                      [](World& w) {
                        SceneObject* o = WithRecorder(w, "a");
                        // No frame has run yet, so Start is still owed. The Step taken while
                        // inactive must neither run it nor forget it.
                        o->SetActive(false);
                        w.Step(kFrame);
                        o->SetActive(true);
                        w.Step(kFrame);
                      },
                      {"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable", "a.Start"}},
        LifecycleCase{
            "ParentDeactivation_ParentFirstThenChildren",
            [](World& w) {
              SceneObject* p = WithRecorder(w, "p");
              WithRecorder(w, "c", &p->transform());
              p->SetActive(false);
            },
            {"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable", "p.OnDisable", "c.OnDisable"}},
        LifecycleCase{
            "Destroy_DeferredToFrameEnd",
            [](World& w) {
              SceneObject* p = WithRecorder(w, "p");
              WithRecorder(w, "c", &p->transform());
              w.Step(kFrame);
              w.Destroy(p);
              // Destroy has been called, but alive() stays true until the end of the next Step,
              // hence the "1" in the expected entry. The teardown then disables parent and child
              // before either hears OnDestroy.
              Recorder::Journal().push_back("--still-here:" + std::to_string(p->alive()));
              w.Step(kFrame);
            },
            {"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable", "p.Start", "c.Start",
             "--still-here:1", "p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}},
        LifecycleCase{
            "DelayedDestroy_WaitsGameTime",
            [](World& w) {
              SceneObject* o = WithRecorder(w, "a");
              w.Destroy(o, 0.1f);
              // Five frames make about 0.083 s, short of the 0.1 s delay; the sixth reaches it,
              // and the object goes at the end of that frame.
              for (int i = 0; i < 5; ++i) w.Step(kFrame);
              Recorder::Journal().push_back("--after-5-frames");
              w.Step(kFrame);
            },
            {"a.Awake", "a.OnEnable", "a.Start", "--after-5-frames", "a.OnDisable", "a.OnDestroy"}},
        LifecycleCase{"Quit_TellsEveryAwokenComponent",
                      [](World& w) {
                        WithRecorder(w, "a");
                        // No Step has run, so the component is awake but not started. It hears the
                        // quit all the same.
                        w.Quit();
                      },
                      {"a.Awake", "a.OnEnable", "a.OnApplicationQuit"}}),
    [](const auto& info) { return std::string(info.param.name); });

// When a component created at each step of a frame first hears each hook: Awake and
// OnEnable at once; Start at the same frame's step 2 only when created while input is
// dispatched, else at the next frame's; FixedUpdate and Update only after Start.
enum class At {
  Input,
  Start,
  FixedUpdate,
  PhysicsStep,
  Update,
  Routine,
  DelayedCall,
  Tween,
  LateUpdate,
  EndOfFrame
};

// Creates the recording object "new" the first time it hears the step it waits for.
struct Spawner : engine::Component {
  At at = At::Update;
  // Update and FixedUpdate come again in frame 2, so without this flag a second "new" object would
  // spoil the journal.
  bool spawned = false;

  void Hear(At step) {
    if (step == at) Spawn();
  }
  void Spawn() {
    // Sets the flag and reads its old value in one go, before the object is created.
    if (std::exchange(spawned, true)) return;
    WithRecorder(gameObject().world(), "new")->GetComponent<Recorder>()->recordFrames = true;
  }
  void Start() override { Hear(At::Start); }
  void FixedUpdate() override { Hear(At::FixedUpdate); }
  void Update() override { Hear(At::Update); }
  void LateUpdate() override { Hear(At::LateUpdate); }
  // Heard when the spawner itself is destroyed, which the EndOfFrame case arranges. The object it
  // creates must outlive its maker and start in the next frame.
  void OnDestroy() override { Hear(At::EndOfFrame); }
};

// Passes the platform's own frame steps on to a spawner, while it lives.
struct SpawnerSystem : engine::FrameSystem {
  // Empties when the spawner is destroyed. In the EndOfFrame case that happens in frame 1, and
  // frame 2 still calls PollInput and FixedStep here, so Pass has to check it.
  engine::Ref<Spawner> spawner;
  void PollInput() override { Pass(At::Input); }
  void FixedStep(float) override { Pass(At::PhysicsStep); }
  void Pass(At step) {
    if (spawner) spawner->Hear(step);
  }
};

engine::Routine SpawnAfterAFrame(Spawner& spawner) {
  // Suspends once, so the spawn happens when the routine is resumed inside frame 1 and not during
  // StartRoutine.
  co_await engine::Wait::Frame();
  spawner.Spawn();
}

struct CreationCase {
  const char* name;
  At at;
  Journal expected;
};

// Expected for creation during input alone: step 2 of the same frame is still ahead, so Start,
// FixedUpdate and Update all follow in frame 1.
const Journal kStartsThisFrame = {"--frame 1", "new.Awake",       "new.OnEnable",
                                  "new.Start", "new.FixedUpdate", "new.Update",
                                  "--frame 2", "new.FixedUpdate", "new.Update"};
// Expected for creation at any later step. Frame 1 then shows just Awake and OnEnable, even where
// the object appears before that frame's Update, as in the FixedUpdate case: not having started,
// it gets no Update.
const Journal kStartsNextFrame = {"--frame 1", "new.Awake",       "new.OnEnable", "--frame 2",
                                  "new.Start", "new.FixedUpdate", "new.Update"};

class CreationStepTest : public ::testing::TestWithParam<CreationCase> {};

// The spawner is made before frame 1, so every step it waits for comes in frame 1:
// each frame of 0.02 s holds exactly one fixed step.
TEST_P(CreationStepTest, StartRunsAtTheNextStepTwo) {
  // The test body runs once per case, but the static makes the registration happen once per
  // process. The comma expression exists to yield a value for it. Registering Spawn under its name
  // is what lets Invoke find it below.
  static const bool registered =
      (engine::TypeBuilder<Spawner>("LifecycleSpawner").Op("Spawn", &Spawner::Spawn), true);
  (void)registered;
  Recorder::Journal().clear();
  World world;
  SpawnerSystem system;
  auto* spawner = world.CreateObject("spawner")->AddComponent<Spawner>();
  // Set after AddComponent, which is early enough because the hooks that read it do not run before
  // the first Step.
  spawner->at = GetParam().at;
  system.spawner = spawner;
  world.AddSystem(&system);
  // These steps reach the spawner through neither a hook it hears unprompted nor the system, so
  // each needs something set going before frame 1. The default covers the steps that arrive by
  // themselves.
  switch (spawner->at) {
    case At::Routine:
      spawner->StartRoutine(SpawnAfterAFrame(*spawner));
      break;
    case At::DelayedCall:
      spawner->Invoke("Spawn", 0);
      break;
    case At::Tween:
      // The tween lasts 0.01 s and a frame 0.02 s, so it completes within frame 1.
      engine::Tweens::Float(0, 1, 0.01f, [](float) {}).OnComplete([=] { spawner->Spawn(); });
      break;
    case At::EndOfFrame:
      // The destruction is deferred, so OnDestroy is heard at the end of frame 1, after the
      // "--frame 1" marker.
      world.Destroy(&spawner->gameObject());
      break;
    default:
      break;
  }
  for (int frame = 1; frame <= 2; ++frame) {
    Recorder::Journal().push_back("--frame " + std::to_string(frame));
    world.Step(0.02f);
  }
  // The world was given the system's address, and system, declared later, is destroyed before
  // world. It has to be taken out while both exist.
  world.RemoveSystem(&system);
  EXPECT_EQ(Recorder::Journal(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, CreationStepTest,
    ::testing::Values(CreationCase{"Input", At::Input, kStartsThisFrame},
                      CreationCase{"Start", At::Start, kStartsNextFrame},
                      CreationCase{"FixedUpdate", At::FixedUpdate, kStartsNextFrame},
                      CreationCase{"PhysicsStep", At::PhysicsStep, kStartsNextFrame},
                      CreationCase{"Update", At::Update, kStartsNextFrame},
                      CreationCase{"Routine", At::Routine, kStartsNextFrame},
                      CreationCase{"DelayedCall", At::DelayedCall, kStartsNextFrame},
                      CreationCase{"TweenCallback", At::Tween, kStartsNextFrame},
                      CreationCase{"LateUpdate", At::LateUpdate, kStartsNextFrame},
                      CreationCase{"EndOfFrame", At::EndOfFrame, kStartsNextFrame}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RefTest, EmptiesWhenTargetDestroyedAndThrowsOnUse) {
  World world;
  SceneObject* o = world.CreateObject("target");
  engine::Ref<SceneObject> ref(o);
  EXPECT_EQ(ref.get(), o);
  world.Destroy(o);
  world.Step(kFrame);
  EXPECT_FALSE(ref);
  // A label can be set on an empty reference and does not make it usable: the access below still
  // throws.
  ref.SetLabel("uiManager");
  EXPECT_THROW(ref->name(), engine::MissingReference);
}

// Among hundreds of components that never update, one switched back on by an earlier
// component's Update, far down the list, updates in that same pass.
TEST(UpdatePassTest, AComponentReEnabledDuringThePassFarDownItUpdatesAtOnce) {
  struct Waker : engine::Component {
    Recorder* sleeper = nullptr;
    void Update() override {
      // sleeper stays null for the first two frames, so waking happens in the third, once the test
      // sets it.
      if (sleeper) sleeper->SetEnabled(true);
    }
  };
  struct Still : engine::Component {};
  Recorder::Journal().clear();
  World world;
  auto* waker = world.CreateObject("waker")->AddComponent<Waker>();
  // These stand between waker and sleeper in creation order, which puts the sleeper some 300
  // places after the component that wakes it.
  for (int i = 0; i < 300; ++i) world.CreateObject("still")->AddComponent<Still>();
  auto* sleeper = WithRecorder(world, "sleeper")->GetComponent<Recorder>();
  sleeper->recordFrames = true;
  world.Step(kFrame);
  // Switched off after a frame in which it started, so the final journal holds no Start. The next
  // Step runs with it disabled, letting the pass settle without it.
  sleeper->SetEnabled(false);
  world.Step(kFrame);
  Recorder::Journal().clear();
  waker->sleeper = sleeper;
  world.Step(kFrame);
  // No FixedUpdate is listed, since that step comes before the Update in which the sleeper is
  // woken.
  EXPECT_EQ(Recorder::Journal(), (Journal{"sleeper.OnEnable", "sleeper.Update"}));
}

TEST(RefTest, FaultInAHookIsLoggedAndTheFrameGoesOn) {
  struct Faulty : engine::Component {
    engine::Ref<SceneObject> missing;
    int updates = 0;
    void Update() override {
      // Counted before the throwing line, so a call that fails still shows. A total of 2 means the
      // first fault neither stopped the frames nor switched the component off.
      ++updates;
      // missing is never assigned, so using it throws.
      missing->SetActive(false);
    }
  };
  World world;
  auto* faulty = world.CreateObject("f")->AddComponent<Faulty>();
  world.Step(kFrame);
  world.Step(kFrame);
  EXPECT_EQ(faulty->updates, 2);
}

TEST(TransformTest, ReparentingKeepsOrResetsTheWorldPose) {
  World world;
  SceneObject* parent = world.CreateObject("p");
  parent->transform().SetPosition({10, 0, 0});
  parent->transform().SetLocalScale({2, 2, 2});
  SceneObject* child = world.CreateObject("c");
  child->transform().SetPosition({1, 2, 3});

  // Keeping the world pose means new local values: under a parent scaled by 2, a world scale of 1
  // becomes a local 0.5.
  child->transform().SetParent(&parent->transform(), true);
  EXPECT_NEAR(glm::distance(child->transform().position(), engine::Vec3(1, 2, 3)), 0, 1e-5);
  EXPECT_NEAR(child->transform().localScale().x, 0.5f, 1e-6);

  // Detaching with the pose kept restores (1, 2, 3) and scale 1 as local values. Attaching with
  // false then leaves those untouched and lets the parent act on them: 10 + 2 * 1 = 12, 2 * 2 = 4,
  // 2 * 3 = 6.
  child->transform().SetParent(nullptr, true);
  child->transform().SetParent(&parent->transform(), false);
  EXPECT_NEAR(glm::distance(child->transform().position(), engine::Vec3(12, 4, 6)), 0, 1e-5);
  EXPECT_EQ(parent->transform().GetChild(0), &child->transform());
  // The child was a root of the scene too before it was attached; now the parent alone is listed.
  EXPECT_EQ(world.activeScene()->roots.size(), 1u);
}

TEST(TransformTest, FindAndEulerRoundTrip) {
  World world;
  SceneObject* root = world.CreateObject("Root");
  SceneObject* rider = world.CreateObject("Rider", &root->transform());
  world.CreateObject("Body", &rider->transform());
  // The path is relative to the transform asked, so "Root" is not part of it, whereas Path()
  // starts at the scene root with a slash. A name that is not there gives null.
  EXPECT_EQ(root->transform().Find("Rider/Body")->gameObject().name(), "Body");
  EXPECT_EQ(root->transform().Find("Rider/Nope"), nullptr);
  EXPECT_EQ(root->transform().Find("Rider/Body")->gameObject().Path(), "/Root/Rider/Body");

  const engine::Vec3 angles(30, 120, 10);
  const engine::Vec3 back = engine::EulerAngles(engine::Euler(angles));
  EXPECT_NEAR(glm::distance(back, angles), 0, 1e-3);
  // The rider sits at the origin, so the direction is the target scaled to length 1, (0, 0, -1).
  rider->transform().LookAt({0, 0, -5});
  EXPECT_NEAR(glm::distance(rider->transform().forward(), engine::Vec3(0, 0, -1)), 0, 1e-5);
}

TEST(FindTest, FindsOnlyActiveObjectsInCreationOrder) {
  World world;
  SceneObject* first = WithRecorder(world, "first");
  WithRecorder(world, "second");
  EXPECT_EQ(&world.FindObjectOfType<Recorder>()->gameObject(), first);
  // An inactive object is passed over by both lookups, so the second recorder moves up to first.
  first->SetActive(false);
  EXPECT_EQ(world.FindObjectOfType<Recorder>()->gameObject().name(), "second");
  EXPECT_EQ(world.FindObjectsOfType<Recorder>().size(), 1u);
}

}  // namespace
