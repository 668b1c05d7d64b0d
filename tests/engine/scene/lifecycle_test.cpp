#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/world.h"
#include "recorder.h"

namespace {
using engine::SceneObject;
using engine::World;
using test::Recorder;
using Journal = std::vector<std::string>;

struct LifecycleCase {
  const char* name;
  std::function<void(World&)> play;
  Journal expected;
};

SceneObject* WithRecorder(World& w, const char* name, engine::Transform* parent = nullptr) {
  SceneObject* o = w.CreateObject(name, parent);
  o->AddComponent<Recorder>();
  return o;
}

class LifecycleTest : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(LifecycleTest, HooksRunInOrder) {
  Recorder::Journal().clear();
  World world;
  GetParam().play(world);
  EXPECT_EQ(Recorder::Journal(), GetParam().expected);
}

const float kFrame = 1.0f / 60;

INSTANTIATE_TEST_SUITE_P(
    Cases, LifecycleTest,
    ::testing::Values(
        LifecycleCase{"CreatedActive_StartsNextFrameBeforeUpdate",
                      [](World& w) {
                        WithRecorder(w, "a")->GetComponent<Recorder>()->recordFrames = true;
                        Recorder::Journal().push_back("--frame");
                        w.Step(kFrame);
                        w.Step(kFrame);
                      },
                      {"a.Awake", "a.OnEnable", "--frame", "a.Start", "a.Update", "a.Update"}},
        LifecycleCase{"CreatedInactive_WaitsForActivation",
                      [](World& w) {
                        SceneObject* o = w.CreateObject("a");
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
                        r->SetEnabled(false);
                        r->SetEnabled(true);
                        w.Step(kFrame);
                      },
                      {"a.Awake", "a.OnEnable", "a.Start", "a.OnDisable", "a.OnEnable"}},
        LifecycleCase{"DeactivatedBeforeStart_StartsWhenBackAgain",
                      [](World& w) {
                        SceneObject* o = WithRecorder(w, "a");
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
              for (int i = 0; i < 5; ++i) w.Step(kFrame);
              Recorder::Journal().push_back("--after-5-frames");
              w.Step(kFrame);
            },
            {"a.Awake", "a.OnEnable", "a.Start", "--after-5-frames", "a.OnDisable", "a.OnDestroy"}},
        LifecycleCase{"Quit_TellsEveryAwokenComponent",
                      [](World& w) {
                        WithRecorder(w, "a");
                        w.Quit();
                      },
                      {"a.Awake", "a.OnEnable", "a.OnApplicationQuit"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RefTest, EmptiesWhenTargetDestroyedAndThrowsOnUse) {
  World world;
  SceneObject* o = world.CreateObject("target");
  engine::Ref<SceneObject> ref(o);
  EXPECT_EQ(ref.get(), o);
  world.Destroy(o);
  world.Step(kFrame);
  EXPECT_FALSE(ref);
  ref.SetLabel("uiManager");
  EXPECT_THROW(ref->name(), engine::MissingReference);
}

TEST(RefTest, FaultInAHookIsLoggedAndTheFrameGoesOn) {
  struct Faulty : engine::Component {
    engine::Ref<SceneObject> missing;
    int updates = 0;
    void Update() override {
      ++updates;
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

  child->transform().SetParent(&parent->transform(), true);
  EXPECT_NEAR(glm::distance(child->transform().position(), engine::Vec3(1, 2, 3)), 0, 1e-5);
  EXPECT_NEAR(child->transform().localScale().x, 0.5f, 1e-6);

  child->transform().SetParent(nullptr, true);
  child->transform().SetParent(&parent->transform(), false);
  EXPECT_NEAR(glm::distance(child->transform().position(), engine::Vec3(12, 4, 6)), 0, 1e-5);
  EXPECT_EQ(parent->transform().GetChild(0), &child->transform());
  EXPECT_EQ(world.activeScene()->roots.size(), 1u);
}

TEST(TransformTest, FindAndEulerRoundTrip) {
  World world;
  SceneObject* root = world.CreateObject("Root");
  SceneObject* rider = world.CreateObject("Rider", &root->transform());
  world.CreateObject("Body", &rider->transform());
  EXPECT_EQ(root->transform().Find("Rider/Body")->gameObject().name(), "Body");
  EXPECT_EQ(root->transform().Find("Rider/Nope"), nullptr);
  EXPECT_EQ(root->transform().Find("Rider/Body")->gameObject().Path(), "/Root/Rider/Body");

  const engine::Vec3 angles(30, 120, 10);
  const engine::Vec3 back = engine::EulerAngles(engine::Euler(angles));
  EXPECT_NEAR(glm::distance(back, angles), 0, 1e-3);
  rider->transform().LookAt({0, 0, -5});
  EXPECT_NEAR(glm::distance(rider->transform().forward(), engine::Vec3(0, 0, -1)), 0, 1e-5);
}

TEST(FindTest, FindsOnlyActiveObjectsInCreationOrder) {
  World world;
  SceneObject* first = WithRecorder(world, "first");
  WithRecorder(world, "second");
  EXPECT_EQ(&world.FindObjectOfType<Recorder>()->gameObject(), first);
  first->SetActive(false);
  EXPECT_EQ(world.FindObjectOfType<Recorder>()->gameObject().name(), "second");
  EXPECT_EQ(world.FindObjectsOfType<Recorder>().size(), 1u);
}

}  // namespace
