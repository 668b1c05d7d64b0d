/*
 * Runs the character layout check over the authoring content, once as it stands and then with a
 * single edit to the character template, and expects the fault that each broken case names. A case
 * carries its edits, addressed by a JSON path into the template, followed by the file, object and
 * field where the fault must be reported. All cases go through the same test body, so covering
 * another rule takes only another table entry.
 */
#include <gtest/gtest.h>

#include "authoring_content.h"
#include "gameplay/character_layout_check.h"
#include "gameplay/game_manager.h"

namespace {
using test::AuthoringCase;
constexpr const char* kCharacter = "templates/character.json";

class CharacterLayout : public ::testing::TestWithParam<AuthoringCase> {};

TEST_P(CharacterLayout, IsCheckedForEveryCharacterOfTheGameManager) {
  engine::ContentChecks checks;
  checks.AddFor<GameManager>(CheckCharacterLayout);
  test::AuthoringContent().ExpectFault(GetParam(), checks);
}

// Child indexes in an edit lead to the object named in the fault:
// /children/1/children/0/children/3 is Horse, then Body, then RidingOption. When a child itself is
// what is lacking, the fault sits on its parent, under children.
INSTANTIATE_TEST_SUITE_P(
    Cases, CharacterLayout,
    ::testing::Values(
        AuthoringCase{"Sound", {}, "", "", ""},
        AuthoringCase{
            "NoHorse", {{kCharacter, "/children/1", ""}}, kCharacter, "/RiderHorse", "children"},
        AuthoringCase{"RiderWithoutItsAIControlObject",
                      {{kCharacter, "/children/0/children/2", ""}},
                      kCharacter,
                      "/RiderHorse/Rider",
                      "children"},
        AuthoringCase{"RiderWithoutPlayerController",
                      {{kCharacter, "/children/0/components/2", ""}},
                      kCharacter,
                      "/RiderHorse/Rider",
                      "components"},
        AuthoringCase{"RiderWithoutHealth",
                      {{kCharacter, "/children/0/components/1/fields/stats/0/name", "\"Stamina\""}},
                      kCharacter,
                      "/RiderHorse/Rider",
                      "stats"},
        AuthoringCase{"HorseWithoutAnimator",
                      {{kCharacter, "/children/1/components/1", ""}},
                      kCharacter,
                      "/RiderHorse/Horse",
                      "components"},
        AuthoringCase{"HorseAIControlObjectStartsActive",
                      {{kCharacter, "/children/1/children/0/children/1/active", "true"}},
                      kCharacter,
                      "/RiderHorse/Horse/Body/AI",
                      "active"},
        AuthoringCase{"RidingOptionWithoutMountTrigger",
                      {{kCharacter, "/children/1/children/0/children/3/components", "[]"}},
                      kCharacter,
                      "/RiderHorse/Horse/Body/RidingOption",
                      "components"}),
    test::CaseName);

}  // namespace
