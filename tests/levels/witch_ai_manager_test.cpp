/*
 * Checks how a witch who leads a horse along waypoints chooses her next state, by placing the
 * horse at a set distance and reading back her state, waypoint index, animation flags, agent and
 * rigid body. The fixture builds her inactive, so a test can set the state, index and horse first;
 * Start then activates her and steps one frame, which holds her first pass. A table covers single
 * passes from the different states. The later tests cover the half second between passes, stopped
 * time, deactivation, a whole route on a navigation mesh, and a missing route or horse.
 */
#include "levels/witch_ai_manager.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/anim/animal_controller.h"
#include "engine/anim/animator.h"
#include "engine/base/time.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/transform.h"
#include "tests/gameplay/gameplay_scene.h"
#include "tests/support/log_messages.h"

namespace {
using engine::SceneObject;
using engine::Vec3;

// A witch at the origin of the small gameplay scene with her agent, animator and rigid
// body, and a route of four waypoints: the first two at hand, the third ahead, the
// fourth as near as the first, behind her. She starts on the next frame.
class WitchAITest : public test::GameplayScene {
 protected:
  WitchAITest() {
    witchObject = Object("Witch", nullptr, false);
    agent = witchObject->AddComponent<engine::NavAgent>();
    anim = witchObject->AddComponent<engine::Animator>();
    // Both flags begin false, so a pass that sets neither can be told from one that waves or
    // walks.
    moves.parameters = {{"Walk", false}, {"Waving", false}};
    anim->SetController(&moves);
    body = witchObject->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);  // no ground under her in most of these tests
    witch = witchObject->AddComponent<WitchAIManager>();
    // From the origin the first and fourth are both 1.41 m away, inside the 1.5 m at which a
    // waypoint counts as reached; the second is 6 m away and the third 10 m.
    for (Vec3 at : {Vec3(1, 0, 1), Vec3(0, 0, 6), Vec3(8, 0, 6), Vec3(-1, 0, -1)})
      witch->waypoints.emplace_back(Waypoint(at));
  }
  // The time scale is global, so it is put back here even when a test ends while it is 0.
  ~WitchAITest() override { engine::Time::SetTimeScale(1); }

  SceneObject* Waypoint(Vec3 at) {
    SceneObject* point = Object("Waypoint");
    point->transform().SetPosition(at);
    return point;
  }
  engine::Transform& Horse() const { return game->ActiveHorse->transform(); }
  Vec3 WitchAt() const { return witchObject->transform().position(); }
  // The horse `metres` from the witch, straight behind her along -z.
  void HorseAway(float metres) { Horse().SetPosition(WitchAt() - Vec3(0, 0, metres)); }
  void Start() {
    witchObject->SetActive(true);
    Frames(1);
  }
  // Adding a half rounds to the nearest frame, so a quotient just under a whole number does not
  // lose one.
  void Seconds(float seconds) { Frames(static_cast<int>(seconds / test::kFrame + 0.5f)); }

  // Waving and Walking demand opposite values of the same four settings, so a half-made switch
  // satisfies neither.
  bool Waving() const {
    return anim->GetBool("Waving") && !anim->GetBool("Walk") && agent->isStopped &&
           body->isKinematic();
  }
  bool Walking() const {
    return anim->GetBool("Walk") && !anim->GetBool("Waving") && !agent->isStopped &&
           !body->isKinematic();
  }

  engine::AnimatorController moves;
  SceneObject* witchObject;
  engine::NavAgent* agent;
  engine::Animator* anim;
  engine::Rigidbody* body;
  WitchAIManager* witch;
};

// Nothing means that the pass leaves animator, agent and body as the fixture made them.
enum class Act { Wave, Walk, Nothing };

struct Pass {
  // Becomes the end of the test's name, so it must be unique and hold no spaces or punctuation.
  const char* name;
  WitchState from;
  int index;
  float horse;  // metres from the witch, behind her
  WitchState to;
  int indexAfter;
  // Belongs to the state the pass began in, not to the one it ends in: at 2.9 m the first row
  // already ends in FollowPath but still waves.
  Act act;
  Vec3 goal;    // where a walk leads
  Vec3 facing;  // where she looks after the pass
};

// She starts out looking ahead, and the horse stands behind her, so kBehind means that she has
// turned to face it.
constexpr Vec3 kAhead(0, 0, 1), kBehind(0, 0, -1);

// One pass from each state with the defaults (follow 10 m, stop 3 m).
const Pass kPasses[] = {
    {"WaitingHorseUnderThreeMetresStartsTheWalk",
     WitchState::WaitingAtStart,
     1,
     2.9f,
     WitchState::FollowPath,
     1,
     Act::Wave,
     {},
     kBehind},
    {"WaitingHorseAtThreeMetresStillWaits",
     WitchState::WaitingAtStart,
     1,
     3.0f,
     WitchState::WaitingAtStart,
     1,
     Act::Wave,
     {},
     kBehind},
    {"WaitingAtTheFirstWaypointNeverFetches",
     WitchState::WaitingAtStart,
     0,
     500,
     WitchState::WaitingAtStart,
     0,
     Act::Wave,
     {},
     kBehind},
    {"WaitingHorseAtTwentyMetresStillWaits",
     WitchState::WaitingAtStart,
     1,
     20,
     WitchState::WaitingAtStart,
     1,
     Act::Wave,
     {},
     kBehind},
    {"WaitingHorsePastTwentyMetresIsFetched",
     WitchState::WaitingAtStart,
     1,
     20.5f,
     WitchState::FollowPlayer,
     1,
     Act::Wave,
     {},
     kBehind},
    {"LeadingHorsePastTenMetresWaitsAndDoesNothingElse",
     WitchState::FollowPath,
     1,
     10.5f,
     WitchState::WaitingAtStart,
     1,
     Act::Nothing,
     {},
     kAhead},
    {"LeadingHorseAtTenMetresWalksOn",
     WitchState::FollowPath,
     1,
     10,
     WitchState::FollowPath,
     1,
     Act::Walk,
     {0, 0, 6},
     kAhead},
    {"LeadingWithinOneAndAHalfMetresReachesTheWaypoint",
     WitchState::FollowPath,
     0,
     2,
     WitchState::FollowPath,
     1,
     Act::Walk,
     {1, 0, 1},
     glm::normalize(Vec3(1, 0, 1))},
    {"LeadingPastTheLastWaypointStandsWaving",
     WitchState::FollowPath,
     4,
     5,
     WitchState::FollowPath,
     4,
     Act::Wave,
     {},
     kBehind},
    {"FetchingHorseAtEightMetresWalksToIt",
     WitchState::FollowPlayer,
     3,
     8,
     WitchState::FollowPlayer,
     3,
     Act::Walk,
     {0, 0, -8},
     kAhead},
    // The nearest waypoint wins, the earlier of two as near: behind the one reached.
    {"FetchingHorseUnderEightMetresWaitsAtTheNearestWaypoint",
     WitchState::FollowPlayer,
     3,
     7.9f,
     WitchState::WaitingAtStart,
     0,
     Act::Walk,
     {0, 0, -7.9f},
     kAhead},
    {"StoppedWavesWhateverTheDistance",
     WitchState::StopAndWaving,
     1,
     1,
     WitchState::StopAndWaving,
     1,
     Act::Wave,
     {},
     kBehind},
};

class WitchPass : public WitchAITest, public testing::WithParamInterface<Pass> {};

// State, index and horse are set while she is inactive, so her very first pass already sees them,
// and the single frame of Start leaves no room for a second one.
TEST_P(WitchPass, DecidesOnceByItsState) {
  const Pass& pass = GetParam();
  witch->currentState = pass.from;
  witch->currentWaypointIndex = pass.index;
  HorseAway(pass.horse);
  Start();
  EXPECT_EQ(witch->currentState, pass.to);
  EXPECT_EQ(witch->currentWaypointIndex, pass.indexAfter);
  // Both directions have length one, so their dot product is 1 when they agree; the tolerance
  // allows a little under one degree.
  EXPECT_NEAR(glm::dot(witchObject->transform().forward(), pass.facing), 1, 1e-4f);
  switch (pass.act) {
    case Act::Wave:
      EXPECT_TRUE(Waving());
      break;
    case Act::Walk:
      EXPECT_TRUE(Walking());
      EXPECT_TRUE(glm::distance(agent->destination(), pass.goal) < 1e-4f);
      break;
    case Act::Nothing:
      EXPECT_FALSE(anim->GetBool("Walk") || anim->GetBool("Waving"));
      EXPECT_FALSE(agent->isStopped || body->isKinematic());
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(States, WitchPass, testing::ValuesIn(kPasses),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WitchAITest, AStateChangeTakesEffectOnlyAtTheNextPass) {
  HorseAway(2.9f);
  Start();
  ASSERT_EQ(witch->currentState, WitchState::FollowPath);
  // The first pass has changed the state but still waved. The checks at 0.45 s and 0.55 s enclose
  // the next pass, which is the first to act on FollowPath.
  Seconds(0.45f);
  EXPECT_TRUE(Waving());
  Seconds(0.1f);
  EXPECT_TRUE(Walking());
  // She already stands within reach of this waypoint, so the pass moves the index on, yet the
  // agent is still sent here.
  EXPECT_EQ(agent->destination(), Vec3(1, 0, 1));
}

TEST_F(WitchAITest, NoPassRunsWhileTimeStandsStillNorOnceSheIsDeactivated) {
  HorseAway(50);
  Start();
  engine::Time::SetTimeScale(0);
  // At 1 m a single pass would start the walk, so an unchanged state after 2 s of frames proves
  // that none ran.
  HorseAway(1);
  Seconds(2);
  EXPECT_EQ(witch->currentState, WitchState::WaitingAtStart);
  engine::Time::SetTimeScale(1);
  Seconds(0.5f);
  EXPECT_EQ(witch->currentState, WitchState::FollowPath);

  // The horse is still 1 m away, so a pass after the reactivation would change this state again.
  witch->currentState = WitchState::WaitingAtStart;
  witchObject->SetActive(false);
  witchObject->SetActive(true);
  Seconds(2);
  EXPECT_EQ(witch->currentState, WitchState::WaitingAtStart);
}

// The route walked on a navigation mesh, the horse keeping 2 m behind her, then left
// behind, then fetched.
TEST_F(WitchAITest, SheLeadsTheRouteToItsEndThenWaitsForAndFetchesAHorseLeftBehind) {
  SceneObject* level = Object("Level");
  level->AddComponent<engine::NavMeshSurface>();
  SceneObject* ground = Object("Ground", level);
  // The ground reaches back to z = -40, so the horse is still over it when it is put at z = -27
  // below.
  ground->AddComponent<engine::MeshCollider>()->SetMesh(
      {Vec3(-30, 0, -40), Vec3(-30, 0, 30), Vec3(30, 0, 30), Vec3(30, 0, -40)}, {0, 1, 2, 0, 2, 3});
  HorseAway(2);
  Start();
  // The limit of 1200 frames makes a witch who gets stuck fail the assertion below instead of
  // looping forever. Index 4 is one past the last waypoint.
  for (int frame = 0; frame < 20 * 60 && witch->currentWaypointIndex < 4; ++frame) {
    HorseAway(2);
    Frames(1);
  }
  ASSERT_EQ(witch->currentWaypointIndex, 4);
  Seconds(0.5f);
  EXPECT_EQ(witch->currentState, WitchState::FollowPath);
  EXPECT_TRUE(Waving());
  EXPECT_LT(glm::distance(WitchAt(), Vec3(-1, 0, -1)), 1.5f);

  // She stands within 1.5 m of (-1, 0, -1), so the horse is now 13.5 to 16.5 m away: past the 10 m
  // at which she stops leading, but short of the 20 m at which she fetches.
  Horse().SetPosition({-1, 0, -16});
  Seconds(0.5f);
  EXPECT_EQ(witch->currentState, WitchState::WaitingAtStart);
  // Now at least 24.5 m away, and her index is not 0, so she goes to fetch it.
  Horse().SetPosition({-1, 0, -27});
  Seconds(0.5f);
  EXPECT_EQ(witch->currentState, WitchState::FollowPlayer);
  Seconds(8);
  EXPECT_EQ(witch->currentState, WitchState::WaitingAtStart);
  // She comes back along -z, where the last waypoint is the nearest of the four.
  EXPECT_EQ(witch->currentWaypointIndex, 3);
  EXPECT_TRUE(Waving());
  const float left = glm::distance(WitchAt(), Horse().position());
  // Under 8 m ended the fetching; under 3 m would have started the walk again.
  EXPECT_LT(left, 8);
  EXPECT_GT(left, 3);
}

// The parameter is true for a missing horse and false for a missing route.
class WitchWithout : public WitchAITest, public testing::WithParamInterface<bool> {};

TEST_P(WitchWithout, ARouteOrAHorseSheWarnsAndStaysAsAuthored) {
  // Must come before ActiveHorse is cleared, because HorseAway goes through it. At 1 m a working
  // witch would set off, so staying put means something.
  HorseAway(1);
  if (GetParam())
    game->ActiveHorse = nullptr;
  else
    witch->waypoints.clear();
  testing::internal::CaptureStderr();
  Start();
  Seconds(1);
  // The whole log is compared, so a warning repeated during the second that follows would fail as
  // well.
  EXPECT_EQ(test::LogMessages(testing::internal::GetCapturedStderr()),
            std::vector<std::string>({"warning: Waypoints or Player not assigned."}));
  EXPECT_EQ(witch->currentState, WitchState::WaitingAtStart);
  EXPECT_FALSE(anim->GetBool("Waving") || anim->GetBool("Walk"));
  EXPECT_FALSE(agent->isStopped || body->isKinematic());
}

INSTANTIATE_TEST_SUITE_P(Witch, WitchWithout, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Horse" : "Route"; });
}  // namespace
