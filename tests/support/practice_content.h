#pragma once
// Copies of the shipped content for the gameplay tests, made once per test program
// in a temporary folder:
// - the practice content: the practice level in both rows of the level table, a flat
//   meadow with a goal zone and a fail zone (tools/make_practice_fixture.py), on
//   which the gameplay tests ride through the game's core without a quest's rules;
// - a level's content: the shipped content whose first row plays another row of the
//   table, so a run starts straight in that level as a new player's first level.
#include <string>
#include <vector>

namespace test {

const std::string& PracticeContent();
// The game's options that play the gameplay scene on it, followed by `more`.
std::vector<std::string> PracticeArgs(std::vector<std::string> more = {});

// The row of the shipped level table that plays the level row asset `asset` (as
// "assets/levels/whispering.json"), or -1 with a test failure when none does.
int LevelRow(const std::string& asset);

// The content whose first row is row `row` of the shipped level table.
std::string LevelContent(int row);
// The game's options that play the gameplay scene on it, followed by `more`.
std::vector<std::string> LevelContentArgs(int row, std::vector<std::string> more = {});

}  // namespace test
