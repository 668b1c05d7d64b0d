#include <gtest/gtest.h>

#include "engine/anim/register_anim_types.h"
#include "engine/audio/register_audio_types.h"
#include "engine/camera/register_camera_types.h"
#include "engine/content/register_core_types.h"
#include "engine/nav/register_nav_types.h"
#include "engine/physics/register_physics_types.h"
#include "engine/platform/register_platform_types.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/register_render_types.h"
#include "engine/tween/register_tween_types.h"
#include "engine/ui/register_ui_types.h"
#include "recorder.h"

namespace test {
std::vector<std::string>& Recorder::Journal() {
  static std::vector<std::string> journal;
  return journal;
}
}  // namespace test

int main(int argc, char** argv) {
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
  engine::TypeBuilder<test::Recorder>("Recorder")
      .Field("recordFrames", &test::Recorder::recordFrames)
      .Field("number", &test::Recorder::number)
      .Field("speed", &test::Recorder::speed)
      .Field("label", &test::Recorder::label)
      .Field("buddy", &test::Recorder::buddy)
      .Field("peer", &test::Recorder::peer)
      .Op("Ping", &test::Recorder::Ping)
      .Op("Say", &test::Recorder::Say)
      .Op("Count", &test::Recorder::Count);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
