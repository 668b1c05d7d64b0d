#include "leaderboard/leader_board_check.h"

#include <gtest/gtest.h>

#include "authoring_content.h"
#include "leaderboard/leader_board.h"

namespace {
using test::AuthoringCase;
constexpr const char* kScene = "scenes/gameplay.json";
// The shipped board, its second and third racers, and the play panel's first row.
#define BOARD "/objects/9"
#define ROW "/objects/8/children/0/children/3/children/2/children/0"
constexpr const char* kRow = "/Canvas/GamePlayPanel/LeaderBoardPanel/Rows/Row0";

class LeaderBoardCheck : public ::testing::TestWithParam<AuthoringCase> {};

TEST_P(LeaderBoardCheck, FindsTheFieldAndRowFaultsOfTheShippedBoard) {
  engine::ContentChecks checks;
  checks.AddFor<LeaderBoard>(CheckLeaderBoardField);
  test::AuthoringContent(SR_CONTENT_DIR).ExpectFault(GetParam(), checks);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LeaderBoardCheck,
    ::testing::Values(
        AuthoringCase{"Sound", {}, "", "", ""},
        AuthoringCase{"SharedPlayerId",
                      {{kScene, BOARD "/children/1/components/0/fields/PlayerId", "0"}},
                      kScene,
                      "/LeaderBoard/Luna",
                      "PlayerId"},
        AuthoringCase{"RacerWithoutLeaderBoardPlayer",
                      {{kScene, BOARD "/children/2/components", "[]"}},
                      kScene,
                      "/LeaderBoard",
                      "AllPlayers"},
        AuthoringCase{
            "RowWithSixChildren", {{kScene, ROW "/children/6", ""}}, kScene, kRow, "children"},
        AuthoringCase{"RowWithoutItsHighlight",
                      {{kScene, ROW "/children/1/children/0", ""}},
                      kScene,
                      std::string(kRow) + "/Highlight",
                      "children"},
        AuthoringCase{"NameLabelWithoutText",
                      {{kScene, ROW "/children/5/components/1", ""}},
                      kScene,
                      std::string(kRow) + "/Name",
                      "components"}),
    test::CaseName);

}  // namespace
