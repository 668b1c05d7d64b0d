/*
 * Describes the animation types to the reflection layer, tying registered names to members,
 * accessors and operations. RegisterAnimTypes is the entry point and runs the group functions,
 * which stay private to this file. Checked fields pass their value through the small range
 * functions here, whose limits agree with how the animator uses the numbers. The registered names
 * are strings of their own, so renaming a member leaves them unchanged.
 */
#include "engine/anim/register_anim_types.h"

#include "engine/anim/ai_control.h"
#include "engine/anim/animal_controller.h"
#include "engine/anim/animator.h"
#include "engine/anim/carried.h"
#include "engine/anim/fall_guard.h"
#include "engine/anim/mount_trigger.h"
#include "engine/anim/stats.h"
#include "engine/physics/world_bound.h"
#include "engine/reflect/type_builder.h"

namespace engine {
namespace {
// Clip timings and speeds: a character's clips run from a standstill to a gallop.
std::string SecondsFault(float seconds) {
  // The lower bound of 0 has a meaning for both users: a blendTime of 0 switches clips at once,
  // and a glideTime of 0 turns gliding off.
  return RangeFault(seconds, 0.0, 10.0, "s");
}
std::string SpeedFault(float speed) {
  // Zero is the default for both speeds: a state with minSpeed 0 may play at a standstill, and
  // referenceSpeed 0 plays the clip at its own rate.
  return RangeFault(speed, 0.0, 100.0, "m/s");
}
std::string FrequencyFault(float frequency) {
  // A negative frequency would hold a Rise at its offset for good, since its progress is clamped
  // at 0. At 50 Hz a cycle lasts 0.02 s.
  return RangeFault(frequency, 0.0, 50.0, "Hz");
}
std::string LiftFault(float lift) {
  // This bounds the height added at the middle of a glide.
  return RangeFault(lift, 0.0, 5.0, "m");
}

// The types are registered from the inside out: the enums before PartMotion, then parameters,
// states and the controller that holds them.
void RegisterAnimator() {
  RegisterEnum<MotionKind>("MotionKind",
                           {{"Rotate", MotionKind::Rotate}, {"Move", MotionKind::Move}});
  // An enumerator added to the header has no name here until it gets its own pair.
  RegisterEnum<MotionShape>(
      "MotionShape",
      {{"Wave", MotionShape::Wave}, {"Lift", MotionShape::Lift}, {"Rise", MotionShape::Rise}});
  // Offset and amplitude are degrees for Rotate and metres for Move, so one fixed range would not
  // suit both.
  TypeBuilder<PartMotion>("PartMotion")
      .Field("part", &PartMotion::part)
      .Field("motion", &PartMotion::motion)
      .Field("shape", &PartMotion::shape)
      .Field("axis", &PartMotion::axis)
      .Field("offset", &PartMotion::offset)
      .Field("amplitude", &PartMotion::amplitude)
      .CheckedField("frequency", &PartMotion::frequency, FrequencyFault)
      .Field("phase", &PartMotion::phase);
  // One struct serves as a start value, as a state's condition and as the argument of the
  // animator's SetBool operation.
  TypeBuilder<AnimatorParameter>("AnimatorParameter")
      .Field("name", &AnimatorParameter::name)
      .Field("value", &AnimatorParameter::value);
  TypeBuilder<AnimatorState>("AnimatorState")
      .Field("name", &AnimatorState::name)
      .Field("when", &AnimatorState::when)
      .Field("motions", &AnimatorState::motions)
      .CheckedField("minSpeed", &AnimatorState::minSpeed, SpeedFault)
      .CheckedField("referenceSpeed", &AnimatorState::referenceSpeed, SpeedFault);
  TypeBuilder<AnimatorController>("AnimatorController")
      .Field("parameters", &AnimatorController::parameters)
      .Field("states", &AnimatorController::states)
      .CheckedField("blendTime", &AnimatorController::blendTime, SecondsFault)
      .CheckedField("glideTime", &AnimatorController::glideTime, SecondsFault)
      .CheckedField("glideLift", &AnimatorController::glideLift, LiftFault);
  // Controller and parameters go through setters because a new controller rebuilds the value list.
  // Parameter values set before the controller are lost, so the controller has to be set first.
  // SetBool is bound to SetParameter, which takes name and value as one argument and logs an
  // unknown name.
  TypeBuilder<Animator>("Animator")
      .Property("controller", &Animator::controllerRef, &Animator::SetController)
      .Property("parameters", &Animator::parameterValues, &Animator::SetParameterValues)
      .Field("state", &Animator::state)
      .Op("SetBool", &Animator::SetParameter);
}

void RegisterAnimal() {
  TypeBuilder<AnimalMode>("AnimalMode")
      .Field("id", &AnimalMode::id)
      .Field("ability", &AnimalMode::ability)
      .Field("parameter", &AnimalMode::parameter)
      .Field("duration", &AnimalMode::duration);
  TypeBuilder<ModeRequest>("ModeRequest")
      .Field("mode", &ModeRequest::mode)
      .Field("ability", &ModeRequest::ability);
  // State and mounting are properties, so writing them runs a method instead of changing a member.
  // The links between rider and horse are not registered: Seat and Unseat change them together,
  // along with the colliders, body and input flags.
  TypeBuilder<AnimalController>("AnimalController")
      .Field("walkSpeed", &AnimalController::walkSpeed)
      .Field("runSpeed", &AnimalController::runSpeed)
      .Field("turnSpeed", &AnimalController::turnSpeed)
      .Field("jumpSpeed", &AnimalController::jumpSpeed)
      .Field("running", &AnimalController::running)
      .Field("useInput", &AnimalController::useInput)
      .Field("isRider", &AnimalController::isRider)
      .Field("overrideStartState", &AnimalController::overrideStartState)
      .Field("modes", &AnimalController::modes)
      .Field("onCanMount", &AnimalController::onCanMount)
      .Field("onMounted", &AnimalController::onMounted)
      .Field("onDismounted", &AnimalController::onDismounted)
      .Property("currentState", &AnimalController::currentState, &AnimalController::ActivateState)
      .Property("isMounted", &AnimalController::isMounted, &AnimalController::SetMounted)
      .Op("ActivateState", &AnimalController::ActivateState)
      .Op("ActivateMode", &AnimalController::ActivateModeRequest)
      .Op("StopMode", &AnimalController::StopMode)
      .Op("SetPosition", &AnimalController::SetPosition)
      .Op("SetRotation", &AnimalController::SetRotation)
      .Op("Walk", &AnimalController::Walk)
      .Op("Run", &AnimalController::Run)
      .Op("SetRunning", &AnimalController::SetRunning)
      .Op("Jump", &AnimalController::Jump)
      .Op("Mount", &AnimalController::Mount)
      .Op("Dismount", &AnimalController::Dismount)
      .Op("ToggleMount", &AnimalController::ToggleMount);
  // Both may stay unset: Awake then looks for the animal above the trigger, and seat falls back to
  // the horse itself.
  TypeBuilder<MountTrigger>("MountTrigger")
      .Field("animal", &MountTrigger::animal)
      .Field("mountPoint", &MountTrigger::mountPoint);
  TypeBuilder<AIControl>("AIControl")
      .Field("target", &AIControl::target)
      .Field("animal", &AIControl::animal)
      .Field("stoppingDistance", &AIControl::stoppingDistance)
      .Field("replanDistance", &AIControl::replanDistance)
      .Field("onTargetReached", &AIControl::onTargetReached)
      .Op("SetTarget", &AIControl::SetTarget);
}

void RegisterStats() {
  TypeBuilder<Stat>("Stat")
      .Field("name", &Stat::name)
      .Field("value", &Stat::value)
      .Field("maxValue", &Stat::maxValue)
      .Field("onValueChanged", &Stat::onValueChanged);
  TypeBuilder<StatChange>("StatChange")
      .Field("stat", &StatChange::stat)
      .Field("value", &StatChange::value);
  TypeBuilder<Stats>("Stats")
      .Field("stats", &Stats::stats)
      .Op("SetStat", &Stats::SetStat)
      .Op("ModifyStat", &Stats::ModifyStat);
}

void RegisterFallGuard() {
  // An entry whose point is missing is passed over when a respawn is looked up.
  TypeBuilder<FallRespawn>("FallRespawn")
      .Field("tag", &FallRespawn::tag)
      .Field("point", &FallRespawn::point)
      .Required();
  TypeBuilder<FallGuard>("FallGuard")
      .CheckedField("floor", &FallGuard::floor,
                    [](float y) { return CoordinateFault(Vec3(0, y, 0)); })
      .Field("respawns", &FallGuard::respawns);
}

// Carried within arm's reach of its holder.
std::string ReachFault(const Vec3& offset) {
  // The default offset of (0.35, 1.1, 0.45) lies well inside these limits.
  return AxesFault(offset, -5.0, 5.0, "m");
}

void RegisterCarried() {
  // The holder is not registered; Carry finds it by holderTag at pickup.
  TypeBuilder<Carried>("Carried")
      .Field("holderTag", &Carried::holderTag)
      .CheckedField("offset", &Carried::offset, ReachFault)
      .Op("Carry", &Carried::Carry);
}
}  // namespace

void RegisterAnimTypes() {
  RegisterCarried();
  RegisterFallGuard();
  RegisterAnimator();
  RegisterAnimal();
  RegisterStats();
}

}  // namespace engine
