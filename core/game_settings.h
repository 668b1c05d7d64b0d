#pragma once
#include "engine/reflect/asset.h"

// The game's feature switches, shared by the main menu and the gameplay scene.
class GameSettings : public engine::Asset {
 public:
  bool IsLeaderBoardEnableDuringGamePlay = true;
  bool IsLeaderBoardEnableAtLevelComplete = true;
  bool IsShowCharacterSelectionBottomFaces = true;
  bool IsTutorialCompletedForTestingOnly = false;
  bool IsAllLevelsCompeletedForTestingOnly = false;
};
