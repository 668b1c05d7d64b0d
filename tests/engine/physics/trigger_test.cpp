#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <glm/gtc/quaternion.hpp>

#include "physics_fixture.h"

namespace {
using engine::SceneObject;
using engine::Vec3;
using Journal = std::vector<std::string>;

class TriggerTest : public ::testing::Test, protected test::PhysicsFixture {
 protected:
  Journal journal;
  SceneObject* zone = nullptr;
  SceneObject* rider = nullptr;

  void SetUp() override {
    zone = Box("Zone", Vec3(0), Vec3(2), true, false);
    zone->SetTag("Zone");
    rider = Box("Rider", Vec3(5, 0, 0), Vec3(1), false, true);
    rider->SetTag("Player");
    for (SceneObject* o : {zone, rider}) o->AddComponent<test::TriggerLog>()->journal = &journal;
  }
  // Into the zone for two steps: an enter and a stay on both sides.
  void RideIn() {
    Steps(1);
    rider->transform().SetPosition(Vec3(0.5f, 0, 0));
    Steps(2);
  }
};

TEST_F(TriggerTest, EnterStayExitReachBothObjectsWithTheOtherTag) {
  RideIn();
  rider->transform().SetPosition(Vec3(5, 0, 0));
  Steps(2);
  EXPECT_EQ(journal, (Journal{"Zone enter Player", "Rider enter Zone", "Zone stay Player",
                              "Rider stay Zone", "Zone exit Player", "Rider exit Zone"}));
}

struct Leaving {
  const char* name;
  std::function<void(SceneObject& zone, SceneObject& rider, engine::World&)> leave;
  Journal expected;  // after the enter and stay
};

class TriggerLeavingTest : public TriggerTest, public ::testing::WithParamInterface<Leaving> {};

// Every way of leaving ends with an exit, heard by the objects still active.
TEST_P(TriggerLeavingTest, EndsWithAnExit) {
  RideIn();
  journal.clear();
  GetParam().leave(*zone, *rider, world);
  Steps(2);
  EXPECT_EQ(journal, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TriggerLeavingTest,
    ::testing::Values(Leaving{"RiderDeactivated",
                              [](auto&, auto& r, auto&) { r.SetActive(false); },
                              {"Zone exit Player"}},
                      Leaving{"RiderColliderDisabled",
                              [](auto&, auto& r, auto&) {
                                r.template GetComponent<engine::BoxCollider>()->SetEnabled(false);
                              },
                              {"Zone exit Player", "Rider exit Zone"}},
                      // Destroying waits for the end of the frame: one more stay first.
                      Leaving{"RiderDestroyed",
                              [](auto&, auto& r, auto& w) { w.Destroy(&r); },
                              {"Zone stay Player", "Rider stay Zone", "Zone exit Player"}},
                      Leaving{"ZoneDeactivated",
                              [](auto& z, auto&, auto&) { z.SetActive(false); },
                              {"Rider exit Zone"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Turned, the zone's bounds reach the rider's corner while the box itself does not;
// neither moves by itself, so only the zone's move brings them together.
TEST_F(TriggerTest, AZoneMovedOntoAStillRiderIsEntered) {
  zone->transform().SetRotation(glm::angleAxis(glm::radians(45.0f), Vec3(0, 1, 0)));
  rider->transform().SetPosition(Vec3(1.7f, 0, 1.7f));
  Steps(3);
  EXPECT_TRUE(journal.empty()) << journal.front();
  zone->transform().SetPosition(Vec3(1.2f, 0, 1.2f));
  Steps(1);
  EXPECT_EQ(journal, (Journal{"Zone enter Player", "Rider enter Zone"}));
}

TEST_F(TriggerTest, StaticSceneryAndSolidPairsReportNothing) {
  Box("Rock", Vec3(0.5f, 0, 0), Vec3(1), false, false)->AddComponent<test::TriggerLog>()->journal =
      &journal;
  SceneObject* wall = Box("Wall", Vec3(5, 0, 0), Vec3(1), false, true);
  wall->AddComponent<test::TriggerLog>()->journal = &journal;
  Steps(3);
  EXPECT_TRUE(journal.empty()) << journal.front();
}

// Hears exits only: the stays before them must not make it pass for deaf.
class ExitLog : public engine::Component {
 public:
  Journal* journal = nullptr;
  void OnTriggerExit(engine::Collider& other) override {
    journal->push_back("exit-only " + other.tag());
  }
};

// A component hears each trigger hook it overrides, whatever it left out, and one added
// during a contact hears the rest of it.
TEST_F(TriggerTest, EachHookReachesTheComponentsThatHearIt) {
  zone->AddComponent<ExitLog>()->journal = &journal;
  RideIn();
  Steps(3);
  journal.clear();
  auto* late = rider->AddComponent<test::TriggerLog>();
  late->journal = &journal;
  Steps(1);
  rider->transform().SetPosition(Vec3(5, 0, 0));
  Steps(1);
  EXPECT_EQ(journal,
            (Journal{"Zone stay Player", "Rider stay Zone", "Rider stay Zone", "Zone exit Player",
                     "exit-only Player", "Rider exit Zone", "Rider exit Zone"}));
}

// A body's own trigger (the horse's riding zone round its own capsule) hears nothing of
// its own body, on the same object or on a child that moves with it, but still hears
// others.
TEST_F(TriggerTest, ABodysOwnTriggerIgnoresItsOwnShape) {
  rider->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
  SceneObject* reach = world.CreateObject("Reach", &rider->transform());
  reach->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
  reach->AddComponent<test::TriggerLog>()->journal = &journal;
  Steps(3);
  EXPECT_TRUE(journal.empty()) << journal.front();
  RideIn();
  EXPECT_NE(std::find(journal.begin(), journal.end(), "Reach enter Zone"), journal.end());
}

TEST_F(TriggerTest, AFallingBodyEntersAZoneBelowIt) {
  SceneObject* ball = Box("Ball", Vec3(0, 3, 0), Vec3(0.5f), false, true, false);
  ball->SetTag("Ball");
  Steps(60);
  ASSERT_FALSE(journal.empty());
  EXPECT_EQ(journal.front(), "Zone enter Ball");
  EXPECT_LT(ball->transform().position().y, 0.0f);
}

}  // namespace
