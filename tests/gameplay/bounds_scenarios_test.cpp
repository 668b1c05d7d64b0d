// The edges of the practice level, played headless on the real content: walls hold
// the rider in, and a fall out of the world ends back at the start marks.
#include <gtest/gtest.h>

#include <string>

#include "practice_content.h"
#include "scenario.h"

namespace {
using nlohmann::json;
using test::ObjectAt;

test::ScenarioRun Play(const std::string& script) {
  return test::RunScenario(script, test::PracticeArgs({"--pref", "TutorialCompleted=int:1"}));
}

json PositionOf(const json& dump, const std::string& path) {
  const json object = ObjectAt(dump, path);
  EXPECT_FALSE(object.is_null()) << path;
  return object.is_null() ? json::array({0, 0, 0}) : object["position"];
}

// The southern wall stands in the first slopes beyond the field: the rider ends
// pressed against its inner face, standing still on the slope.
TEST(BoundsScenario, WalkingOffTheEdgeEndsAtTheWallOnTheGround) {
  auto run = Play("gameplay_edge.txt");
  ASSERT_EQ(run.status, 0) << run.output;
  const json first = run.Dump("at_wall.json");
  const float wallFace =
      PositionOf(first, "/PracticeLevel/Bounds/WallSouth")[2].get<float>() + 1.0f;
  const json at = PositionOf(first, "/RiderHorse/Rider");
  const json still = PositionOf(run.Dump("still_at_wall.json"), "/RiderHorse/Rider");
  for (const json& p : {at, still}) {
    EXPECT_GT(p[2].get<float>(), wallFace);
    EXPECT_LT(p[2].get<float>(), wallFace + 1.0f) << "walked all the way to the wall";
  }
  EXPECT_NEAR(still[1].get<float>(), at[1].get<float>(), 0.05f) << "standing on the ground";
  EXPECT_GT(still[1].get<float>(), -0.1f);
}

TEST(BoundsScenario, AFallOutOfTheWorldEndsAtTheStartMarks) {
  auto run = Play("gameplay_fall_out.txt");
  ASSERT_EQ(run.status, 0) << run.output;
  const json rider = PositionOf(run.Dump("rider_back.json"), "/RiderHorse/Rider");
  EXPECT_NEAR(rider[0].get<float>(), 0.0f, 0.3f);
  EXPECT_NEAR(rider[1].get<float>(), 0.0f, 0.3f);
  EXPECT_NEAR(rider[2].get<float>(), 0.0f, 0.3f);

  const json back = run.Dump("horse_back.json");
  const json horse = PositionOf(back, "/RiderHorse/Horse");
  EXPECT_NEAR(horse[0].get<float>(), 2.5f, 0.3f);
  EXPECT_NEAR(horse[1].get<float>(), 0.0f, 0.3f);
  EXPECT_NEAR(horse[2].get<float>(), 6.0f, 0.3f);
  EXPECT_FALSE(ObjectAt(back, "/RiderHorse/Horse/Body/Saddle/Rider").is_null())
      << "the rider stays in the saddle";
  EXPECT_NE(run.Log().find("Horse fell out of the world, back at HorsePos"), std::string::npos);
}

}  // namespace
