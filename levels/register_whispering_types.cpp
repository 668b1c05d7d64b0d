/*
 * Publishes the Whispering level's script and its leaping sparkle to content. The two local checks
 * guard the sparkle's leap count and leap time, returning an empty string for a good value and the
 * complaint otherwise.
 */
#include "levels/register_whispering_types.h"

#include <cmath>
#include <string>

#include "engine/physics/world_bound.h"
#include "engine/reflect/type_builder.h"
#include "engine/ui/button.h"
#include "levels/particle_horse_jump.h"
#include "levels/whispering_manager.h"

namespace {
// Both ends are included: 1 and 100 pass, 0 and 101 do not.
std::string LeapCountFault(int jumps) {
  return jumps >= 1 && jumps <= 100 ? "" : "must be a whole number of leaps from 1 to 100";
}
// A leap of no time lands at once; one of minutes never ends in play.
std::string LeapTimeFault(float seconds) {
  // 60 itself passes, while 0, negative values, NaN and infinity are refused.
  return std::isfinite(seconds) && seconds > 0 && seconds <= 60
             ? ""
             : "must be a number of seconds above 0 and at most 60";
}
}  // namespace

void RegisterWhisperingTypes() {
  using M = WhisperingManager;
  // Dismount, Player and Horse are not required because the script fills them itself: the button
  // in Start, the other two in SetPlayerSpawnPosition. The required references are used there or
  // in the ending routines without a null test.
  engine::TypeBuilder<M>("WhisperingManager")
      .Field("Dismount", &M::Dismount)
      .Field("PlayerPos", &M::PlayerPos)
      .Required()
      .Field("HorsePos", &M::HorsePos)
      .Required()
      .Field("DestinationTarget", &M::DestinationTarget)
      .Required()
      .Field("Waypoint", &M::Waypoint)
      .Required()
      .Field("Flower", &M::Flower)
      .Required()
      .Field("FailedObjects", &M::FailedObjects)
      .Required()
      .Field("Player", &M::Player)
      .Field("Horse", &M::Horse)
      .Op("SetPlayerSpawnPosition", &M::SetPlayerSpawnPosition)
      .Op("OnMount", &M::OnMount)
      .Op("OnDisMount", &M::OnDisMount)
      .Op("PromptText", &M::PromptText)
      .Op("CollideWithFlower", &M::CollideWithFlower)
      .Op("CollideWithFailed", &M::CollideWithFailed);
  using P = ParticleHorseJump;
  // The three checked numbers are judged separately, so no rule here relates the leap's height,
  // count and duration to one another.
  engine::TypeBuilder<P>("ParticleHorseJump")
      .Field("Horse", &P::Horse)
      .Field("Player", &P::Player)
      .Field("SecondParticle", &P::SecondParticle)
      .CheckedField("jumpPower", &P::jumpPower, engine::LengthFault)
      .CheckedField("jumpNum", &P::jumpNum, LeapCountFault)
      .CheckedField("jumpDuration", &P::jumpDuration, LeapTimeFault)
      .Op("JumpOnHorse", &P::JumpOnHorse);
}
