#pragma once
#include <string>

#include "engine/reflect/asset.h"
#include "engine/reflect/template.h"

// One row of the level table: the level's template, its target count, its
// description, and whether it opens and ends through cut scenes.
class LevelManager : public engine::Asset {
 public:
  bool IsCutSceneEnableAtStartUp = false;
  bool IsCutSceneEnableAtLevelComplete = false;
  engine::Template levelPreb;
  int totalTarget = 0;
  std::string LevelDescription;
};
