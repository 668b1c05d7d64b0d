/*
 * Registers the engine's types by calling the registration function of each area in turn, starting
 * with the core ones. A new area needs its header and its call added here to be covered by this
 * single entry point.
 */
#include "engine/app/register_engine_types.h"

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

namespace engine {

void RegisterEngineTypes() {
  RegisterCoreTypes();
  RegisterTweenTypes();
  RegisterPhysicsTypes();
  RegisterNavTypes();
  RegisterCameraTypes();
  RegisterAnimTypes();
  RegisterPlatformTypes();
  RegisterRenderTypes();
  RegisterUiTypes();
  RegisterAudioTypes();
}

}  // namespace engine
