#pragma once
#include <string>

#include "engine/content/content_checks.h"

// Where the level map's buttons and the level table live, by registered names: the
// menu's reference to the buttons' parent, and the gameplay controller's table.
struct LevelButtonsRule {
  std::string menuType, parentField;
  std::string tableType, tableField;
};

// Every level button (a child of the menu's parent object) carries a Button, its
// number label at child 0 and its lock at child 1, and has a row in the level table of
// the scene that holds the table.
engine::ContentCheck LevelButtonsCheck(LevelButtonsRule rule);
