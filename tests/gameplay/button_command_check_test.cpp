/*
 * Runs CheckButtonCommands over the authoring content, each case replacing at most one command
 * argument. ExpectFault then looks for a fault at the named file, object and field, or for none
 * where those are empty.
 */
#include <gtest/gtest.h>

#include "authoring_content.h"
#include "gameplay/button_command_check.h"

namespace {
using test::AuthoringCase;
constexpr const char* kScene = "scenes/gameplay.json";
// These paths count objects and children by position, so reordering the scene makes them point
// elsewhere.
constexpr const char* kToGame = "/objects/2/children/0/components/0/fields/onClick/0/arg";
constexpr const char* kToTutorial =
    "/objects/2/children/1/components/0/fields/triggers/0/callback/0/arg";

class ButtonCommands : public ::testing::TestWithParam<AuthoringCase> {};

TEST_P(ButtonCommands, AreOnesTheirHandlerKnows) {
  engine::ContentChecks checks;
  checks.Add(CheckButtonCommands);
  test::AuthoringContent().ExpectFault(GetParam(), checks);
}

// Replacements are JSON text, which is why the strings carry their own quotes. The first case
// edits nothing and shows that the content itself passes. For a command nested in an event
// trigger, the field named is the outer "triggers", not the inner callback.
INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonCommands,
    ::testing::Values(AuthoringCase{"Sound", {}, "", "", ""},
                      AuthoringCase{"UnknownToTheGameManager",
                                    {{kScene, kToGame, "\"Jump\""}},
                                    kScene,
                                    "/Canvas/PathButton",
                                    "onClick"},
                      AuthoringCase{"CaseMatters",
                                    {{kScene, kToGame, "\"pathon\""}},
                                    kScene,
                                    "/Canvas/PathButton",
                                    "onClick"},
                      // Each handler has its own table: the tutorial knows "Jump".
                      AuthoringCase{
                          "KnownToTheTutorial", {{kScene, kToTutorial, "\"Jump\""}}, "", "", ""},
                      AuthoringCase{"UnknownToTheTutorialInsideAnEventTrigger",
                                    {{kScene, kToTutorial, "\"RateUs\""}},
                                    kScene,
                                    "/Canvas/LookPanel",
                                    "triggers"}),
    test::CaseName);

}  // namespace
