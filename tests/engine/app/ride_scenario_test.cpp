/*
 * Plays a scripted ride through test::RunScenario and then judges what the run left behind. The
 * run is over before the first check, so the checks work on three JSON dumps, taken near the
 * horse, in the meadow and after dismounting, and on the log. The dumps show the state at those
 * moments, while the log shows the order of events between them.
 */
#include <gtest/gtest.h>

#include "scenario.h"

namespace {
using nlohmann::json;
using test::FieldOf;
using test::ObjectAt;

// The position is an array in the order x, y, z, so index 2 is z, the axis along which the ride's
// progress is measured.
float Z(const json& object) {
  return object["position"][2].get<float>();
}

TEST(RideScenario, TheRiderMountsTheHorseAndRidesIntoTheMeadow) {
  auto run = test::RunScenario("ride_to_meadow.txt",
                               {"--content", SR_TEST_DATA_DIR "/ride_content", "--scene", "0"});
  ASSERT_EQ(run.status, 0) << run.output;

  const json near = run.Dump("near_horse.json");
  const json rider = ObjectAt(near, "/Level/Rider");
  EXPECT_GT(Z(rider), 3.0f);  // walked up to the horse
  EXPECT_EQ(FieldOf(rider, "AnimalController", "currentState"), 0);
  EXPECT_EQ(ObjectAt(near, "/Level/Rider/MountHint")["activeSelf"], true);  // offered the horse
  EXPECT_EQ(ObjectAt(near, "/Level/Meadow/Flag")["activeSelf"], false);

  const json meadow = run.Dump("in_meadow.json");
  // The rider is looked up by its place in the hierarchy. While mounted it hangs below the saddle,
  // so finding it at this path shows that it was moved there; after dismounting it is looked up at
  // /Level/Rider again.
  const json riding = ObjectAt(meadow, "/Level/Horse/Body/Saddle/Rider");
  ASSERT_FALSE(riding.is_null()) << "the rider sits in the saddle";
  EXPECT_EQ(FieldOf(riding, "AnimalController", "isMounted"), true);
  EXPECT_EQ(FieldOf(riding, "Animator", "state"), "Ride");
  const json horse = ObjectAt(meadow, "/Level/Horse");
  EXPECT_GT(Z(horse), 23.0f);
  EXPECT_EQ(FieldOf(horse, "AnimalController", "currentState"), 0);
  EXPECT_EQ(ObjectAt(meadow, "/Level/Meadow/Flag")["activeSelf"], true);

  const json off = run.Dump("dismounted.json");
  const json walker = ObjectAt(off, "/Level/Rider");
  EXPECT_EQ(FieldOf(walker, "AnimalController", "isMounted"), false);
  EXPECT_NEAR(walker["position"][0].get<float>(), -1.2f, 1e-3f);  // beside the horse

  const std::string log = run.Log();
  const size_t mounted = log.find("\tinfo\trider mounted");
  const size_t reached = log.find("\tinfo\tthe horse reached the meadow");
  const size_t dismounted = log.find("\tinfo\trider dismounted");
  ASSERT_NE(reached, std::string::npos) << log;
  EXPECT_LT(mounted, reached);
  EXPECT_LT(reached, dismounted);
  // The search resumes one character past the first hit, so a second arrival message anywhere
  // later in the log fails the test.
  EXPECT_EQ(log.find("\tinfo\tthe horse reached the meadow", reached + 1), std::string::npos);
}

}  // namespace
