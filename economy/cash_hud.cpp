/*
 * Gives callers the current HUD by reference, turning a null into an exception.
 */
#include "economy/cash_hud.h"

#include "engine/scene/ref.h"

CashHud& CashHud::Get() {
  CashHud* hud = current();
  if (!hud) throw engine::MissingReference("GameManager.Instance (the level's HUD)");
  return *hud;
}
