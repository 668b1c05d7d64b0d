/*
 * Runs the level button check over a small authored content set, one parameterised case at a time.
 * Each case applies its edits to the content files and names the file, object path and field where
 * a fault should be reported. The cases cover the number of buttons against the number of level
 * rows, and the parts that a button must carry.
 */
#include <gtest/gtest.h>

#include "authoring_content.h"
#include "frontend/level_buttons_check.h"

namespace {
using test::AuthoringCase;
constexpr const char* kMenu = "scenes/menu.json";
// A JSON pointer to the list of level buttons. Cases append an index to reach one button, as in
// "/1" for a second.
constexpr const char* kButtons = "/objects/0/children/0/children";
// Complete in itself, with a Button, a label and a lock, so adding it upsets only the match with
// the level table.
constexpr const char* kSecondButton =
    R"({"name": "Level2", "components": [{"type": "Button"}],
        "children": [{"name": "Label"}, {"name": "Lock"}]})";

class LevelButtons : public ::testing::TestWithParam<AuthoringCase> {};

TEST_P(LevelButtons, AgreeWithTheLevelTable) {
  engine::ContentChecks checks;
  // The last name is the field in scenes/gameplay.json that ARowForEachButton extends to give the
  // second button its row.
  checks.Add(LevelButtonsCheck({"LevelMenu", "LevelsParent", "GameManager", "LevelManager"}));
  test::AuthoringContent().ExpectFault(GetParam(), checks);
}

// The fixture's level table has one row.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelButtons,
    ::testing::Values(AuthoringCase{"Sound", {}, "", "", ""},
                      AuthoringCase{"MoreButtonsThanRows",
                                    {{kMenu, std::string(kButtons) + "/1", kSecondButton}},
                                    kMenu,
                                    "/Menu/Levels/Level2",
                                    "children"},
                      AuthoringCase{
                          "ARowForEachButton",
                          {{kMenu, std::string(kButtons) + "/1", kSecondButton},
                           {"scenes/gameplay.json", "/objects/0/components/0/fields/LevelManager/1",
                            "\"assets/level.json\""}},
                          "",
                          "",
                          ""},
                      AuthoringCase{"ButtonWithoutItsLock",
                                    {{kMenu, std::string(kButtons) + "/0/children/1", ""}},
                                    kMenu,
                                    "/Menu/Levels/Level1",
                                    "children"},
                      AuthoringCase{"NoButtonComponent",
                                    {{kMenu, std::string(kButtons) + "/0/components/0", ""}},
                                    kMenu,
                                    "/Menu/Levels/Level1",
                                    "components"}),
    test::CaseName);

}  // namespace
