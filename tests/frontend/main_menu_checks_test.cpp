/*
 * Runs the main menu's content checks over a small shop content set, breaking one thing per case.
 * Three checks are registered for the type they inspect and one covers button commands. Each case
 * then states the file, object and field where the fault should be reported, which isn't always
 * the place that was edited.
 */
#include <gtest/gtest.h>

#include "authoring_content.h"
#include "frontend/character.h"
#include "frontend/main_menu_checks.h"
#include "frontend/main_menue_manager.h"
#include "frontend/ui_manager_main_menue.h"
#include "gameplay/button_command_check.h"

namespace {
using test::AuthoringCase;
constexpr const char* kMenu = "scenes/menu.json";
// A well-formed face with its Image, so adding it as a third face upsets only the count against
// the character list.
constexpr const char* kFace = R"({"name": "Face2", "components": [{"type": "Image"}]})";

class MainMenuChecks : public ::testing::TestWithParam<AuthoringCase> {};

// Registers all four checks for every case, so an edit aimed at one of them is also seen by the
// others.
TEST_P(MainMenuChecks, FindWhatTheShopTakesWithoutLooking) {
  engine::ContentChecks checks;
  checks.AddFor<MainMenueManager>(CheckCharacterList);
  checks.AddFor<Character>(CheckCharacterModels);
  checks.AddFor<UIManagerMainMenue>(CheckMenuControls);
  checks.Add(CheckButtonCommands);
  // The path is joined by the compiler from adjacent literals, so SR_TEST_DATA_DIR has to expand
  // to a string literal.
  test::AuthoringContent(SR_TEST_DATA_DIR "/shop_content").ExpectFault(GetParam(), checks);
}

// A fault is reported where the broken thing is used. An ID edited in assets/rider1.json is
// expected at the menu's AllCharactersInfo, and an emptied templates/horse.json at the
// CharacterPrefab of assets/rider0.json. A missing part inside a face or level button is expected
// at that object itself. The two tutorial cases belong together: both make the same edit to the
// second level, and the later one also edits tutorialMainMenu, so the second level is required
// only with a tutorial. "nextCharacter" shows that command names are matched by case.
INSTANTIATE_TEST_SUITE_P(
    Cases, MainMenuChecks,
    ::testing::Values(
        AuthoringCase{"Sound", {}, "", "", ""},
        AuthoringCase{"AnIdOffItsPlace",
                      {{"assets/rider1.json", "/fields/ID", "3"}},
                      kMenu,
                      "/Menu",
                      "AllCharactersInfo"},
        AuthoringCase{"AnIdLeftAtItsDefault",
                      {{"assets/rider1.json", "/fields/ID", ""}},
                      kMenu,
                      "/Menu",
                      "AllCharactersInfo"},
        AuthoringCase{"MoreFacesThanCharacters",
                      {{kMenu, "/objects/0/children/0/children/2", kFace}},
                      kMenu,
                      "/Menu",
                      "CharactersFacesParent"},
        AuthoringCase{"AFaceWithoutItsImage",
                      {{kMenu, "/objects/0/children/0/children/1/components", "[]"}},
                      kMenu,
                      "/Menu/Faces/Face1",
                      "components"},
        AuthoringCase{"AModelWithoutItsController",
                      {{"templates/horse.json", "/components", "[]"}},
                      "assets/rider0.json",
                      "",
                      "CharacterPrefab"},
        AuthoringCase{"AShopButtonWithoutItsGesture",
                      {{kMenu, "/objects/0/children/3/children", "[]"}},
                      kMenu,
                      "/Menu",
                      "NextCharacterButton"},
        AuthoringCase{"TheSelectLabelMissing",
                      {{kMenu, "/objects/0/children/5/children/1", ""}},
                      kMenu,
                      "/Menu",
                      "SelectButton"},
        AuthoringCase{"AMenuCommandInTheWrongCase",
                      {{kMenu, "/objects/0/children/3/components/0/fields/onClick/0/arg",
                        "\"nextCharacter\""}},
                      kMenu,
                      "/Menu/Next",
                      "onClick"},
        AuthoringCase{"TheSecondLevelWithoutItsGesture",
                      {{kMenu, "/objects/0/children/6/children/1/children/2", ""}},
                      kMenu,
                      "/Menu/Levels/Level2",
                      "children"},
        AuthoringCase{"OneLevelForTheTutorial",
                      {{kMenu, "/objects/0/children/6/children/1", ""}},
                      kMenu,
                      "/Menu",
                      "LevelsParent"},
        AuthoringCase{"NoTutorialNoSecondLevelNeeded",
                      {{kMenu, "/objects/0/children/6/children/1", ""},
                       {kMenu, "/objects/0/components/0/fields/tutorialMainMenu", ""}},
                      "",
                      "",
                      ""},
        AuthoringCase{"ThePromptMessageNoText",
                      {{kMenu, "/objects/0/children/8/children/1/components", "[]"}},
                      kMenu,
                      "/Menu",
                      "PromptMessage"}),
    test::CaseName);

}  // namespace
