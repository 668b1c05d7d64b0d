#pragma once
// The shipped content with the practice level in both rows of the level table: a flat
// meadow with a goal zone and a fail zone (tools/make_practice_fixture.py), on which
// the gameplay tests ride through the game's core without a quest's own rules.
#include <string>
#include <vector>

namespace test {

// The content root, made once per test program in a temporary folder.
const std::string& PracticeContent();

// The game's options that play the gameplay scene on it, followed by `more`.
std::vector<std::string> PracticeArgs(std::vector<std::string> more = {});

}  // namespace test
