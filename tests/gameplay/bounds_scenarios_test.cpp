// The edges of the practice level, played headless on the real content: walls hold
// the rider in, and a fall out of the world ends back at the start marks.
#include <gtest/gtest.h>

#include <string>

#include "scenario.h"

namespace {
using nlohmann::json;
using test::ObjectAt;

test::ScenarioRun Play(const std::string& script) {
  return test::RunScenario(script, {"--scene", "2", "--pref", "TutorialCompleted=int:1"});
}

json PositionOf(const json& dump, const std::string& path) {
  const json object = ObjectAt(dump, path);
  EXPECT_FALSE(object.is_null()) << path;
  return object.is_null() ? json::array({0, 0, 0}) : object["position"];
}

// The ground ends at z = -20; its wall stands just inside.
TEST(BoundsScenario, WalkingOffTheEdgeEndsAtTheWallOnTheGround) {
  auto run = Play("gameplay_edge.txt");
  ASSERT_EQ(run.status, 0) << run.output;
  for (const char* file : {"at_wall.json", "still_at_wall.json"}) {
    const json at = PositionOf(run.Dump(file), "/RiderHorse/Rider");
    EXPECT_GT(at[2].get<float>(), -20.0f) << file;
    EXPECT_LT(at[2].get<float>(), -18.5f) << file << ": walked all the way to the wall";
    EXPECT_NEAR(at[1].get<float>(), 0.0f, 0.1f) << file << ": standing on the ground";
  }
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
