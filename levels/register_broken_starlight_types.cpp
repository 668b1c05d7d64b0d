/*
 * Describes the level's script, the laser emitter and its effects to the reflection system,
 * pairing each listed field and operation with the name content uses for it. Three local checkers
 * cover the numeric fields, each stating the accepted range when a value falls outside it.
 */
#include "levels/register_broken_starlight_types.h"

#include <cmath>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/reflect/type_builder.h"
#include "engine/ui/image.h"
#include "levels/broken_starlight_manager.h"
#include "levels/laser_beam.h"
#include "levels/laser_emitter.h"

namespace {
// The trap meter moves 0..100; a rate of nothing would never decide the net.
std::string MeterRateFault(float rate) {
  // Zero is refused and 1000 accepted: at 50 points per second the meter crosses its whole span in
  // 2 seconds, at 1000 in a tenth of a second.
  return std::isfinite(rate) && rate > 0 && rate <= 1000
             ? ""
             : "must be a number of meter points per second above 0 and at most 1000";
}
std::string BeamLengthFault(float length) {
  return std::isfinite(length) && length > 0 && length <= 1000
             ? ""
             : "must be a length above 0 and at most 1000";
}
std::string FadeFault(float seconds) {
  // Zero passes here, unlike in the two checks above, so an effect may have no fade time at all.
  return std::isfinite(seconds) && seconds >= 0 && seconds <= 10
             ? ""
             : "must be a number of seconds from 0 to 10";
}
}  // namespace

void RegisterBrokenStarlightTypes() {
  using M = BrokenStarlightManager;
  // Required applies to the field named just before it, so a new field must not be put between the
  // two. The quoted names are separate from the members: renaming a member leaves content working,
  // while changing a string breaks content that uses it.
  engine::TypeBuilder<M>("BrokenStarlightManager")
      .Field("NetObject", &M::NetObject)
      .Required()
      .Field("ShakeObjectNet", &M::ShakeObjectNet)
      .Required()
      .Field("ActionTriggers", &M::ActionTriggers)
      .Required()
      .Field("Waypoint", &M::Waypoint)
      .Required()
      .Field("PlayerPos", &M::PlayerPos)
      .Required()
      .Field("HorsePos", &M::HorsePos)
      .Required()
      .Field("DestinationTarget", &M::DestinationTarget)
      .Required()
      .Field("MagicStick", &M::MagicStick)
      .Required()
      .CheckedField("decreaseRate", &M::decreaseRate, MeterRateFault)
      .Field("HandWorkSound", &M::HandWorkSound)
      .Required()
      .Field("LaserSound", &M::LaserSound)
      .Required()
      .Field("NetExplosionSound", &M::NetExplosionSound)
      .Required()
      .Field("StickPickSound", &M::StickPickSound)
      .Required()
      .Field("StickDropSound", &M::StickDropSound)
      .Required()
      .Op("SetPlayerSpawnPosition", &M::SetPlayerSpawnPosition)
      .Op("CloseMount", &M::CloseMount)
      .Op("Picking", &M::Picking)
      .Op("itemPicked", &M::itemPicked)
      .Op("inRange", &M::inRange)
      .Op("IsCheck", &M::IsCheck)
      .Op("ActionButtonControl", &M::ActionButtonControl)
      .Op("HandButtonControl", &M::HandButtonControl)
      .Op("LaserButtonDown", &M::LaserButtonDown)
      .Op("LaserButtonUp", &M::LaserButtonUp)
      .Op("HandButtonDown", &M::HandButtonDown)
      .Op("HandButtonUp", &M::HandButtonUp)
      .Op("ShakeObject", &M::ShakeObject)
      .Op("itemDropForce", &M::itemDropForce)
      .Op("SoundOn", &M::SoundOn)
      .Op("PathonHand", &M::PathonHand)
      .Op("AIOn", &M::AIOn);
  // Prefab is the one field here without Required, so content may leave it unset.
  engine::TypeBuilder<LaserEmitter>("LaserEmitter")
      .Field("FirePoint", &LaserEmitter::FirePoint)
      .Required()
      .Field("Prefabs", &LaserEmitter::Prefabs)
      .Required()
      .Field("Prefab", &LaserEmitter::Prefab)
      .Op("LaserButtonDown", &LaserEmitter::LaserButtonDown)
      .Op("LaserButtonUp", &LaserEmitter::LaserButtonUp);
  // MaxLength must be above 0, while FadeTime may be exactly 0.
  engine::TypeBuilder<LaserBeam>("LaserBeam")
      .CheckedField("MaxLength", &LaserBeam::MaxLength, BeamLengthFault)
      .CheckedField("FadeTime", &LaserBeam::FadeTime, FadeFault)
      .Op("DisablePrepare", &LaserBeam::DisablePrepare);
  // Shares the operation name DisablePrepare with LaserBeam, so both effects answer to the same
  // name.
  engine::TypeBuilder<LaserSparks>("LaserSparks")
      .Op("DisablePrepare", &LaserSparks::DisablePrepare);
}
