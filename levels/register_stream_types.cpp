/*
 * Publishes the stream level's script and its breaking rock to content, each through one builder
 * chain. Fields come first and then the operations that can be called by name. A Required call
 * applies to the field just before it, so the order within a chain matters when a line is moved or
 * inserted.
 */
#include "levels/register_stream_types.h"

#include "engine/camera/camera_rig.h"
#include "engine/physics/world_bound.h"
#include "engine/reflect/type_builder.h"
#include "levels/rock_explosion.h"
#include "levels/shimmering_stream.h"

namespace {
// An impulse beyond this throws a 1 kg piece clean out of the world in one step.
std::string BlastFault(float force) {
  return engine::RangeFault(force, 0, 10000, "N s");
}

}  // namespace

void RegisterStreamTypes() {
  // The required references are the ones ShimmeringStream dereferences without a null test. The
  // two rock lists may stay empty, since DestroyAllRocks just loops over them and skips null
  // entries. lastCollidedCube, respawnPoint and Prompshow are written by the script itself during
  // play.
  engine::TypeBuilder<ShimmeringStream>("ShimmeringStream")
      .Field("PlayerPos", &ShimmeringStream::PlayerPos)
      .Required()
      .Field("HorsePos", &ShimmeringStream::HorsePos)
      .Required()
      .Field("LevelFailedPoint", &ShimmeringStream::LevelFailedPoint)
      .Required()
      .Field("VirtualCamera", &ShimmeringStream::VirtualCamera)
      .Required()
      .Field("FailedVirtualCamera", &ShimmeringStream::FailedVirtualCamera)
      .Required()
      .Field("lastCollidedCube", &ShimmeringStream::lastCollidedCube)
      .Field("respawnPoint", &ShimmeringStream::respawnPoint)
      .Field("Prompshow", &ShimmeringStream::Prompshow)
      .Field("Path", &ShimmeringStream::Path)
      .Required()
      .Field("DestructionRock", &ShimmeringStream::DestructionRock)
      .Field("BlueRock", &ShimmeringStream::BlueRock)
      .Op("SetPlayerSpawnPosition", &ShimmeringStream::SetPlayerSpawnPosition)
      .Op("PlayText", &ShimmeringStream::PlayText)
      .Op("JumpText", &ShimmeringStream::JumpText)
      .Op("JumpButtonFn", &ShimmeringStream::JumpButtonFn)
      .Op("RegisterCube", &ShimmeringStream::RegisterCube)
      .Op("CreatePath", &ShimmeringStream::CreatePath)
      .Op("DestroyAllRocks", &ShimmeringStream::DestroyAllRocks)
      .Op("LevelComplete", &ShimmeringStream::LevelComplete)
      .Op("LevelFail", &ShimmeringStream::LevelFail)
      .Op("SpawnPlayerGiveUp", &ShimmeringStream::SpawnPlayerGiveUp);
  // The force is checked in N s because BlowApart applies it as an impulse. The operation name
  // "RockBreak" is also the string that the rock's trigger passes to Invoke, so keep the two in
  // step.
  engine::TypeBuilder<RockExplosion>("RockExplosion")
      .Field("OriginalRock", &RockExplosion::OriginalRock)
      .Required()
      .Field("BreakRock", &RockExplosion::BreakRock)
      .Required()
      .Field("Collision", &RockExplosion::Collision)
      .CheckedField("explosionForce", &RockExplosion::explosionForce, BlastFault)
      .CheckedField("explosionRadius", &RockExplosion::explosionRadius, engine::LengthFault)
      .CheckedField("upwardsModifier", &RockExplosion::upwardsModifier, engine::LengthFault)
      .Op("RockBreak", &RockExplosion::RockBreak);
}
