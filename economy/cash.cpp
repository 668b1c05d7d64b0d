#include "economy/cash.h"

#include "engine/scene/scene_object.h"
#include "gameplay/game_manager.h"
#include "gameplay/ui_manager.h"

void Cash::collectStar() {
  const engine::Vec3 position = transform().position();
  GameManager::Instance->uiManager->UpdateCashCountTxt(position, 1);
  if (ExplosionEffect)
    engine::Instantiate(ExplosionEffect, position + engine::Vec3(0, 1, 0), engine::Identity());
  gameObject().SetActive(false);
}
