// The game refuses to run a scene whose content breaks an authoring rule, as for any
// broken content file, naming the file, object and field at fault; a scene that does
// not reach the fault still runs.
#include <gtest/gtest.h>

#include "authoring_content.h"
#include "scenario.h"

namespace {

struct FaultRun {
  const char* name;
  test::ContentEdit edit;
  const char* scene;
  int status;
  const char* message;  // expected in the output when the run is refused
};

void PrintTo(const FaultRun& run, std::ostream* os) {
  *os << run.name;
}

constexpr const char* kHorseAi = "/children/1/children/0/children/1/active";

class AuthoringFaultRun : public ::testing::TestWithParam<FaultRun> {};

TEST_P(AuthoringFaultRun, EndsWithAContentErrorNamingFileObjectAndField) {
  test::AuthoringContent content(SR_CONTENT_DIR);
  content.Apply(GetParam().edit);
  std::vector<std::string> expected;
  if (GetParam().message) expected.push_back(GetParam().message);
  const auto run = test::RunScenario(
      "quit\n", {"--content", content.root().string(), "--scene", GetParam().scene}, expected);
  EXPECT_EQ(run.status, GetParam().status) << run.output;
  if (GetParam().message) {
    EXPECT_NE(run.output.find(GetParam().message), std::string::npos) << run.output;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AuthoringFaultRun,
    ::testing::Values(
        FaultRun{"CharacterLayout",
                 {"templates/character_rider_horse.json", kHorseAi, "true"},
                 "2",
                 1,
                 "content error: templates/character_rider_horse.json: object "
                 "/RiderHorse/Horse/Body/AI: field active: "},
        FaultRun{"RequiredReference",
                 {"scenes/gameplay.json", "/objects/1/components/0/fields/uiManager", ""},
                 "2",
                 1,
                 "content error: scenes/gameplay.json: object /GameManager: field uiManager: "},
        // Checks read fields before they are typed; a malformed binding is the loader's.
        FaultRun{"MalformedBinding",
                 {"scenes/gameplay.json",
                  "/objects/8/children/6/children/14/components/2/fields/onClick/0/op", "true"},
                 "2",
                 1,
                 "content error: scenes/gameplay.json: object "
                 "/Canvas/LevelCompletePanel/LeaderBoardButton: field Button.onClick: a binding "
                 "needs \"target\" and \"op\" strings"},
        // A file that cannot be used is named at the field that names it.
        FaultRun{"MaterialOutsideTheContentFolder",
                 {"scenes/gameplay.json",
                  "/objects/5/children/3/children/1/children/0/components/0/fields/material",
                  R"("../assets/gameplay/leaves.json")"},
                 "2",
                 1,
                 "content error: scenes/gameplay.json: object /Environment/Tree3/Crown/Mesh: "
                 "field MeshRenderer.material: \"../assets/gameplay/leaves.json\": a \"..\" step"},
        FaultRun{"SoundNoDecoderReads",
                 {"scenes/gameplay.json", "/objects/0/components/0/fields/sounds/0/clip/0",
                  R"("scenes/build.json")"},
                 "2",
                 1,
                 "content error: scenes/gameplay.json: object /AudioManager: field "
                 "AudioManager.sounds: scenes/build.json: no decoder for this kind of file"},
        // The countdown's share is of its period: a period of nothing is refused.
        FaultRun{
            "CountdownWithoutAPeriod",
            {"scenes/gameplay.json", "/objects/8/children/1/components/1/fields/AdSpawnTime", "0"},
            "2",
            1,
            "content error: scenes/gameplay.json: object /Canvas/AutoAd: field "
            "AutoAdController.AdSpawnTime: must be a number of seconds above 0"},
        FaultRun{"MenuDoesNotReachTheCharacter",
                 {"templates/character_rider_horse.json", kHorseAi, "true"},
                 "1",
                 0,
                 nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
