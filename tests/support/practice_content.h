#pragma once
// Copies of the shipped content for the gameplay tests, made once per test program
// in a temporary folder:
// - the practice content: the practice level in every row of the level table, a flat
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

// The index of the row `asset` (e.g. "assets/levels/witch_trick.json") in the shipped
// level table; a test failure and -1 when the table has no such row.
int LevelRow(const std::string& asset);

// The content whose first row is row `row` of the shipped level table.
std::string LevelContent(int row);
// The game's options that play the gameplay scene on it, followed by `more`.
std::vector<std::string> LevelContentArgs(int row, std::vector<std::string> more = {});

}  // namespace test
