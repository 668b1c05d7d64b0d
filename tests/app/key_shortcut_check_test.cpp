/*
 * Adds a KeyShortcut to one object of the gameplay scene in each case and runs
 * CheckKeyShortcutButton on the result. A shortcut on the button passes; one beside a mere event
 * trigger is a fault at that object's "keys".
 */
#include "engine/ui/key_shortcut_check.h"

#include <gtest/gtest.h>

#include "authoring_content.h"
#include "engine/ui/key_shortcut.h"

namespace {
using test::AuthoringCase;
constexpr const char* kScene = "scenes/gameplay.json";
constexpr const char* kShortcut = R"({"type": "KeyShortcut", "fields": {"keys": ["g"]}})";

class KeyShortcutPlacement : public ::testing::TestWithParam<AuthoringCase> {};

TEST_P(KeyShortcutPlacement, IsOnAButton) {
  engine::ContentChecks checks;
  checks.AddFor<engine::KeyShortcut>(engine::CheckKeyShortcutButton);
  test::AuthoringContent().ExpectFault(GetParam(), checks);
}

// The "-" ending each path appends to the components array, as in JSON Pointer. Three empty texts
// mean that no fault is expected.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyShortcutPlacement,
    ::testing::Values(
        AuthoringCase{
            "OnTheButton", {{kScene, "/objects/2/children/0/components/-", kShortcut}}, "", "", ""},
        AuthoringCase{"BesideAnEventTriggerOnly",
                      {{kScene, "/objects/2/children/1/components/-", kShortcut}},
                      kScene,
                      "/Canvas/LookPanel",
                      "keys"}),
    test::CaseName);

}  // namespace
