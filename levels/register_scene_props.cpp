/*
 * Publishes the small prop and spawn components by string name, so that content can fill in their
 * fields and call their operations. Each builder chain ties a name to a member pointer. A checked
 * field also gets a function that judges the number and returns text describing the fault. The
 * file-local helpers group the types, and the one public function at the end runs them in turn.
 */
#include "levels/register_scene_props.h"

#include "engine/physics/world_bound.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "levels/auto_rotary.h"
#include "levels/blast_and_destroy.h"
#include "levels/de_activate_objects.h"
#include "levels/ligting_settings.h"
#include "levels/look_at_player.h"
#include "levels/player_spawn_position.h"
#include "levels/rulemovement.h"
#include "levels/test_script.h"

namespace {
using engine::RangeFault;
using engine::TypeBuilder;

// The range starts at 0, so a negative force, which would pull pieces inward, falls outside it.
std::string ImpulseFault(float force) {
  return RangeFault(force, 0.0, 10000.0, "N s");
}
// Lift may be negative as well as positive, unlike the force above.
std::string LiftFault(float lift) {
  return RangeFault(lift, -100.0, 100.0, "m");
}
// The upper limit is one hour.
std::string DelayFault(float seconds) {
  return RangeFault(seconds, 0.0, 3600.0, "s");
}
// Negative speeds are in range because Rulemovement folds negative input back into its swing: -1
// traces the same path as 1.
std::string SwingSpeedFault(float speed) {
  return RangeFault(speed, -1000.0, 1000.0, "m/s");
}
std::string ShareFault(float value) {
  return RangeFault(value, 0.0, 1.0, "");
}
std::string IntensityFault(float intensity) {
  return RangeFault(intensity, 0.0, 100.0, "");
}
// The limit holds for each axis and equals 100 full turns a second either way.
std::string SpinFault(const engine::Vec3& degreesPerSecond) {
  return engine::AxesFault(degreesPerSecond, -36000.0, 36000.0, "deg/s");
}
// One full turn either way on an axis covers each possible facing.
std::string TurnFault(const engine::Vec3& degrees) {
  return engine::AxesFault(degrees, -360.0, 360.0, "deg");
}

// The quoted names are separate from the C++ identifiers, so renaming a member in code leaves the
// name that content uses as it was.
void RegisterSpawnPoints() {
  TypeBuilder<PlayerSpawnPosition>("PlayerSpawnPosition")
      .Op("SetPlayerSpawnPosition", &PlayerSpawnPosition::SetPlayerSpawnPosition);
  TypeBuilder<DeActivateObjects>("DeActivateObjects")
      .Field("AllDeActivateObjects", &DeActivateObjects::AllDeActivateObjects)
      .Op("DeActivateTheObjects", &DeActivateObjects::DeActivateTheObjects);
}

void RegisterBlastAndLighting() {
  TypeBuilder<BlastAndDestroy>("BlastAndDestroy")
      .CheckedField("explosionForce", &BlastAndDestroy::explosionForce, ImpulseFault)
      .CheckedField("explosionRadius", &BlastAndDestroy::explosionRadius, engine::LengthFault)
      .CheckedField("upwardsModifier", &BlastAndDestroy::upwardsModifier, LiftFault)
      .CheckedField("destroyDelay", &BlastAndDestroy::destroyDelay, DelayFault);
  TypeBuilder<LigtingSettings>("LigtingSettings")
      .Field("fogColor", &LigtingSettings::fogColor)
      .CheckedField("fogDensity", &LigtingSettings::fogDensity, ShareFault)
      .Field("enableFog", &LigtingSettings::enableFog)
      .Field("Skybox", &LigtingSettings::Skybox)
      .Field("DirectionalLight", &LigtingSettings::DirectionalLight)
      .Field("LightColor", &LigtingSettings::LightColor)
      .CheckedField("LightIntensity", &LigtingSettings::LightIntensity, IntensityFault)
      .Op("ChangeSkybox", &LigtingSettings::ChangeSkybox);
}

void RegisterMovingProps() {
  TypeBuilder<AutoRotary>("AutoRotary").CheckedField("vector", &AutoRotary::vector, SpinFault);
  // Rulemovement::Start overwrites oldPostion with the object's own position, so an authored value
  // lasts only until then.
  TypeBuilder<Rulemovement>("Rulemovement")
      .CheckedField("x_length", &Rulemovement::x_length, engine::LengthFault)
      .CheckedField("x_speed", &Rulemovement::x_speed, SwingSpeedFault)
      .CheckedField("y_length", &Rulemovement::y_length, engine::LengthFault)
      .CheckedField("y_speed", &Rulemovement::y_speed, SwingSpeedFault)
      .CheckedField("oldPostion", &Rulemovement::oldPostion, engine::CoordinateFault);
  // Required because TestScript::Update dereferences this reference every frame without testing
  // it.
  TypeBuilder<TestScript>("TestScript").Field("transforms", &TestScript::transforms).Required();
  TypeBuilder<LookAtPlayer>("LookAtPlayer")
      .Field("justY", &LookAtPlayer::justY)
      .CheckedField("Offset", &LookAtPlayer::Offset, TurnFault)
      .Field("Player", &LookAtPlayer::Player);
}
}  // namespace

void RegisterScenePropTypes() {
  RegisterSpawnPoints();
  RegisterBlastAndLighting();
  RegisterMovingProps();
}
