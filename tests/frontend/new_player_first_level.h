#pragma once
// A new player's first level as scenario text, for the tests that go on from its win:
// from the boot scene through the menu's PLAY, the gameplay tutorial's steps and the
// quest, up to the ride that wins it (the level-complete cut scene starts a moment
// later). It dumps the menu it starts from as menu.json.
#include <string>

#include "scenario.h"

namespace test {

inline std::string NewPlayerFirstLevel() {
  return "wait 5\n"
         "dump menu.json\n"
         "tap /Canvas/MainMenuePanel/PlayButton\n"
         "wait 8\n" +
         ScenarioPart("bot_broken_starlight_tutorial.txt") +
         ScenarioPart("new_player_first_level.txt");
}

}  // namespace test
