#include "game_types.h"

#include "engine/content/register_core_types.h"
#include "engine/tween/register_tween_types.h"
#include "frontend/register_frontend_types.h"

void RegisterGameTypes() {
  engine::RegisterCoreTypes();
  engine::RegisterTweenTypes();
  RegisterFrontendTypes();
}
