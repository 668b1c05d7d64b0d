/*
 * Credits 1 cash through the gameplay HUD, spawns the optional effect just above the pickup and
 * switches the pickup off.
 */
#include "economy/cash.h"

#include "economy/cash_hud.h"
#include "engine/content/instantiate.h"
#include "engine/scene/scene_object.h"

void Cash::collectStar() {
  const engine::Vec3 position = transform().position();
  CashHud::Get().UpdateCashCountTxt(position, 1);
  if (ExplosionEffect)
    engine::Instantiate(ExplosionEffect, position + engine::Vec3(0, 1, 0), engine::Identity());
  gameObject().SetActive(false);
}
