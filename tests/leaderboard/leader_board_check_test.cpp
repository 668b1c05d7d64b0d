/*
 * Breaks the shipped gameplay scene one edit at a time and expects the board's content check to
 * report the fault at a named object and field. Each case gives a scene path, which is turned into
 * a JSON pointer, extended by a suffix and handed over with the new JSON. The only check
 * registered is the one for the leaderboard component, so no other rule takes part. The first case
 * edits nothing and expects no fault.
 */
#include "leaderboard/leader_board_check.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "authoring_content.h"
#include "leaderboard/leader_board.h"

namespace {
constexpr const char* kScene = "scenes/gameplay.json";
constexpr const char* kRow = "/Canvas/GamePlayPanel/LeaderBoardPanel/Rows/Row0";

// One edit of the shipped gameplay scene at an object found by its path, so the case
// holds while the scene gains objects elsewhere, and the fault it causes.
struct Case {
  const char* name;
  std::string object, below, json;  // the edit: `below` the object's own pointer
  std::string faultObject, field;   // none when empty
};
void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

// The JSON pointer of the scene object at `path` ("/Root/Child").
std::string PointerOf(const std::string& path) {
  // The scene is read afresh on each call. The path must start with '/', because its first
  // character is dropped before the split.
  const auto scene =
      nlohmann::json::parse(std::ifstream(std::string(SR_CONTENT_DIR) + "/" + kScene));
  std::string pointer;
  const nlohmann::json* level = &scene["objects"];
  std::istringstream names(path.substr(1));
  for (std::string name; std::getline(names, name, '/');) {
    // Siblings are searched by name and the first match wins. If Canvas is root 2 and its wanted
    // child is 4, the pointer grows from "/objects/2" to "/objects/2/children/4".
    size_t i = 0;
    while (level && i < level->size() && (*level)[i]["name"] != name) ++i;
    if (!level || i == level->size()) throw std::runtime_error("the scene has no " + path);
    pointer += (pointer.empty() ? "/objects/" : "/children/") + std::to_string(i);
    level = (*level)[i].contains("children") ? &(*level)[i]["children"] : nullptr;
  }
  return pointer;
}

class LeaderBoardCheck : public ::testing::TestWithParam<Case> {};

TEST_P(LeaderBoardCheck, FindsTheFieldAndRowFaultsOfTheShippedBoard) {
  const Case& c = GetParam();
  test::AuthoringCase edit{c.name, {}, "", c.faultObject, c.field};
  // Without an object there is no pointer to build: PointerOf would throw on an empty path.
  if (!c.object.empty()) {
    edit.edits.push_back({kScene, PointerOf(c.object) + c.below, c.json});
    edit.file = kScene;
  }
  engine::ContentChecks checks;
  checks.AddFor<LeaderBoard>(CheckLeaderBoardField);
  test::AuthoringContent(SR_CONTENT_DIR).ExpectFault(edit, checks);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LeaderBoardCheck,
    ::testing::Values(Case{"Sound", "", "", "", "", ""},
                      Case{"SharedPlayerId", "/LeaderBoard/Luna", "/components/0/fields/PlayerId",
                           "0", "/LeaderBoard/Luna", "PlayerId"},
                      Case{"RacerWithoutLeaderBoardPlayer", "/LeaderBoard/Comet", "/components",
                           "[]", "/LeaderBoard", "AllPlayers"},
                      Case{"RowWithSixChildren", kRow, "/children/6", "", kRow, "children"},
                      Case{"RowWithoutItsHighlight", kRow, "/children/1/children/0", "",
                           std::string(kRow) + "/Highlight", "children"},
                      Case{"NameLabelWithoutText", kRow, "/children/5/components/1", "",
                           std::string(kRow) + "/Name", "components"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
