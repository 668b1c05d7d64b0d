#include "game_types.h"

#include "core/register_core_game_types.h"
#include "economy/register_economy_types.h"
#include "engine/anim/register_anim_types.h"
#include "engine/audio/register_audio_types.h"
#include "engine/camera/register_camera_types.h"
#include "engine/content/register_core_types.h"
#include "engine/nav/register_nav_types.h"
#include "engine/physics/register_physics_types.h"
#include "engine/platform/register_platform_types.h"
#include "engine/render/register_render_types.h"
#include "engine/tween/register_tween_types.h"
#include "engine/ui/register_ui_types.h"
#include "frontend/register_frontend_types.h"
#include "gameplay/register_gameplay_types.h"
#include "gameplay/register_path_cutscene_tutorial_types.h"
#include "levels/register_levels_types.h"

void RegisterGameTypes() {
  engine::RegisterCoreTypes();
  engine::RegisterTweenTypes();
  engine::RegisterPhysicsTypes();
  engine::RegisterNavTypes();
  engine::RegisterCameraTypes();
  engine::RegisterAnimTypes();
  engine::RegisterPlatformTypes();
  engine::RegisterRenderTypes();
  engine::RegisterUiTypes();
  engine::RegisterAudioTypes();
  RegisterCoreGameTypes();
  RegisterFrontendTypes();
  RegisterEconomyTypes();
  RegisterGameplayTypes();
  RegisterPathCutSceneTutorialTypes();
  RegisterLevelsTypes();
}
