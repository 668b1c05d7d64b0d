/*
 * Drives a character through one sequence per fixed step: take the body's vertical speed, probe
 * the ground, work out the wanted direction, launch a requested jump, turn, move, then derive the
 * state and feed the animator. The order matters, because later stages read grounded_, rising_ and
 * velocity_ as earlier ones left them. Jump and SetMoveDirection only store requests for that
 * step, while teleports and mode changes act at once. A mounted rider skips the step, and its
 * horse supplies the speed for its animator.
 */
#include "engine/anim/animal_controller.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/anim/animator.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/camera/camera.h"
#include "engine/input/input.h"
#include "engine/nav/turning.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {
// The ground probe starts this far above the feet, and while on the ground reaches
// this far below them (down slopes and steps); in the air it only finds ground the
// feet have reached.
constexpr float kProbeLift = 0.5f;
constexpr float kGroundSnap = 0.3f;
constexpr float kAirSnap = 0.05f;
// Only the choice between Idle and Locomotion uses this; Move still applies smaller inputs.
constexpr float kMoveDeadZone = 0.1f;

Vec3 Flat(const Vec3& v) {
  return Vec3(v.x, 0.0f, v.z);
}
// Shorter vectors keep their length, so a half-tilted stick gives half the speed.
Vec3 ClampLength(const Vec3& v) {
  const float length = glm::length(v);
  return length > 1.0f ? v / length : v;
}
}  // namespace

// A disabled body counts as none, so Move then shifts the transform and applies gravity itself.
Rigidbody* AnimalController::body() const {
  Rigidbody* rb = gameObject().GetComponent<Rigidbody>();
  return rb && rb->enabled() ? rb : nullptr;
}

void AnimalController::ActivateState(int id) {
  switch (id) {
    case AnimalState::Idle:
    case AnimalState::Locomotion:
    case AnimalState::Fall:
      // For an unmounted character this holds only until the next fixed step, when UpdateState
      // chooses again from the movement.
      state_ = id;
      break;
    case AnimalState::Jump:  // the jump itself sets the state, if it can be made
      Jump();
      break;
    case AnimalState::Death:
      if (mounted_) Dismount();
      StopMode();
      state_ = id;
      break;
    default:
      Log::Warning("animal controller of " + gameObject().Path() + " has no state " +
                   std::to_string(id));
      return;
  }
  FeedAnimator();
}

void AnimalController::ActivateMode(int mode, int ability) {
  if (state_ == AnimalState::Death) return;
  for (const AnimalMode& m : modes) {
    if (m.id != mode || m.ability != ability) continue;
    // Must come before modeParameter_ is overwritten: the old name is needed to set the previous
    // mode's bool back to false. Activating the running mode again restarts its time.
    StopMode();
    mode_ = mode;
    ability_ = ability;
    modeParameter_ = m.parameter;
    modeLeft_ = m.duration;
    if (Animator* animator = gameObject().GetComponent<Animator>())
      animator->SetBool(modeParameter_, true);
    return;
  }
  Log::Warning("animal controller of " + gameObject().Path() + " has no mode " +
               std::to_string(mode) + " with ability " + std::to_string(ability));
}

void AnimalController::StopMode() {
  if (mode_ < 0) return;
  if (Animator* animator = gameObject().GetComponent<Animator>())
    animator->SetBool(modeParameter_, false);
  mode_ = ability_ = -1;
  modeParameter_.clear();
}

// A teleport is no dismount to watch: the rider is drawn at once where it is put.
void AnimalController::SetPosition(Vec3 position) {
  if (mounted_) Dismount();
  FinishGlide();
  transform().SetPosition(position);
  velocity_ = Vec3(0.0f);
  // Clearing grounded_ gives the next probe its short reach, so a character put 0.2 above the
  // ground falls there instead of snapping down.
  grounded_ = rising_ = false;
  if (Rigidbody* rb = body()) rb->SetVelocity(Vec3(0.0f));
}

void AnimalController::SetRotation(Quat rotation) {
  if (mounted_) Dismount();
  FinishGlide();
  transform().SetRotation(rotation);
}

void AnimalController::SetRunning(bool run) {
  running = run;
  if (AnimalController* horse = mount_.get()) horse->SetRunning(run);
}

void AnimalController::Jump() {
  if (AnimalController* horse = mount_.get())
    horse->Jump();
  else
    jumpWanted_ = true;
}

void AnimalController::SetMoveDirection(const Vec3& direction) {
  steered_ = true;
  steer_ = ClampLength(Flat(direction));
}

void AnimalController::ClearMoveDirection() {
  steered_ = false;
  steer_ = Vec3(0.0f);
}

void AnimalController::Start() {
  ActivateState(overrideStartState >= 0 ? overrideStartState : AnimalState::Idle);
}

namespace {
// Built on first use, so the list exists whenever the first character is enabled.
std::vector<AnimalController*>& Characters() {
  static std::vector<AnimalController*> characters;
  return characters;
}
}  // namespace

// This is the list itself, not a copy: enabling or disabling a character while iterating over it
// invalidates the iteration.
const std::vector<AnimalController*>& AnimalController::live() {
  return Characters();
}

void AnimalController::OnEnable() {
  Characters().push_back(this);
}

void AnimalController::OnDisable() {
  auto& list = Characters();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  // A pending jump is dropped so that it does not go off when the character is enabled again.
  // Vertical speed is kept below, so a simulated body in the air goes on falling while its
  // horizontal drive stops.
  jumpWanted_ = false;
  velocity_ = Vec3(0.0f, velocity_.y, 0.0f);
  if (Rigidbody* rb = body(); rb && !rb->isKinematic())
    rb->SetVelocity(Vec3(0.0f, rb->velocity().y, 0.0f));
}

// The movement input is turned to the main camera's heading: up on the stick walks
// away from the camera.
Vec3 AnimalController::WantedMove() const {
  // Precedence runs downwards: death or a playing mode stops the character, then a steer, even a
  // zero one, replaces the input.
  if (state_ == AnimalState::Death || mode_ >= 0) return Vec3(0.0f);
  if (steered_) return steer_;
  if (!useInput) return Vec3(0.0f);
  const Vec2 stick(Input::GetAxis("Horizontal"), Input::GetAxis("Vertical"));
  Vec3 forward(0.0f, 0.0f, 1.0f);
  if (const Camera* camera = Camera::main()) {
    const Transform& view = camera->transform();
    forward = Flat(view.forward());
    if (glm::dot(forward, forward) < 1e-6f) forward = Flat(view.up());  // looking straight down
    if (glm::dot(forward, forward) < 1e-6f) forward = Vec3(0.0f, 0.0f, 1.0f);
    forward = glm::normalize(forward);
  }
  // With forward along +z this gives +x, so a positive horizontal axis moves to the camera's
  // right.
  const Vec3 right = glm::cross(Vec3(0.0f, 1.0f, 0.0f), forward);
  // A full diagonal (1, 1) has length 1.41 and is cut to about 0.71 on each axis, so diagonals are
  // no faster.
  return ClampLength(right * stick.x + forward * stick.y);
}

void AnimalController::FixedUpdate() {
  if (mounted_) return;  // the horse carries its rider
  const float dt = Time::fixedDeltaTime();
  // Taken before the probe, which uses it to end a jump. Move writes the same component back, so
  // without this the gravity added by the simulation would be lost.
  if (Rigidbody* rb = body(); rb && !rb->isKinematic()) velocity_.y = rb->velocity().y;
  ProbeGround();
  const Vec3 move = WantedMove();
  if (jumpWanted_) {
    // Cleared even when the jump cannot be made, so a request in the air is not saved up for the
    // landing.
    jumpWanted_ = false;
    if (grounded_ && state_ != AnimalState::Death && mode_ < 0) {
      velocity_.y = jumpSpeed;
      // While grounded_ is set, Move would put a character without a simulated body back on the
      // ground and zero the jump speed. rising_ then keeps the next probes from finding the ground
      // just left.
      grounded_ = false;
      rising_ = true;
    }
  }
  transform().SetRotation(TurnTowards(transform().rotation(), move, turnSpeed * dt));
  Move(move, dt);
  UpdateState(move);
  UpdateMode(dt);
  FeedAnimator();
}

void AnimalController::ProbeGround() {
  const bool wasGrounded = grounded_;
  grounded_ = false;
  rising_ = rising_ && velocity_.y > 0;
  if (rising_) return;  // a jump leaves the ground
  RaycastHit hit;
  const Vec3 feet = transform().position();
  // The ray is 0.8 long when the character stood on the ground in the last step and 0.55 when it
  // was in the air.
  const float reach = kProbeLift + (wasGrounded ? kGroundSnap : kAirSnap);
  CastFilter filter;
  // The ray starts inside or near the character, whose own object must not count as ground.
  filter.ignore = &gameObject();
  if (!Physics::Raycast(feet + Vec3(0.0f, kProbeLift, 0.0f), Vec3(0.0f, -1.0f, 0.0f), hit, reach,
                        filter))
    return;
  grounded_ = true;
  groundHeight_ = hit.point.y;
}

void AnimalController::Move(const Vec3& move, float dt) {
  const Vec3 horizontal = move * (running ? runSpeed : walkSpeed);
  // Only the horizontal part is replaced; the vertical part carries the body's own fall or a jump
  // launched in this step.
  if (Rigidbody* rb = body(); rb && !rb->isKinematic()) {
    // The simulation moves the body, with gravity and collisions.
    velocity_ = Vec3(horizontal.x, velocity_.y, horizontal.z);
    rb->SetVelocity(velocity_);
    return;
  }
  Vec3 p = transform().position() + horizontal * dt;
  if (grounded_) {
    // Follows slopes and steps by taking the height of the hit directly, with no fall in between.
    p.y = groundHeight_;
    velocity_.y = 0;
  } else {
    if (!body()) velocity_.y += Physics::gravity().y * dt;  // a kinematic body floats
    p.y += velocity_.y * dt;
  }
  velocity_ = Vec3(horizontal.x, velocity_.y, horizontal.z);
  transform().SetPosition(p);
}

void AnimalController::UpdateState(const Vec3& move) {
  if (state_ == AnimalState::Death) return;
  if (grounded_)
    state_ = glm::length(move) > kMoveDeadZone ? AnimalState::Locomotion : AnimalState::Idle;
  else
    state_ = rising_ ? AnimalState::Jump : AnimalState::Fall;
}

void AnimalController::UpdateMode(float dt) {
  if (mode_ < 0 || modeLeft_ <= 0) return;  // a mode without duration plays until stopped
  modeLeft_ -= dt;
  if (modeLeft_ <= 0) StopMode();
}

// The ground speed picks the gait; a rider in the saddle moves with its horse's.
void AnimalController::FeedAnimator() {
  const AnimalController* horse = mount_.get();
  const float groundSpeed = glm::length(Flat(horse ? horse->velocity_ : velocity_));
  // A mounted rider's own fixed step returns early, so its horse keeps the rider's ground speed
  // current from here.
  if (AnimalController* r = rider_.get())
    if (Animator* riding = r->gameObject().GetComponent<Animator>())
      riding->SetGroundSpeed(groundSpeed);
  Animator* animator = gameObject().GetComponent<Animator>();
  if (!animator) return;
  animator->SetGroundSpeed(groundSpeed);
  animator->SetBool("Idle", state_ == AnimalState::Idle);
  animator->SetBool("Locomotion", state_ == AnimalState::Locomotion);
  animator->SetBool("Jump", state_ == AnimalState::Jump);
  animator->SetBool("Fall", state_ == AnimalState::Fall);
  animator->SetBool("Death", state_ == AnimalState::Death);
  animator->SetBool("Run", running && state_ == AnimalState::Locomotion);
  animator->SetBool("Mounted", mounted_);
}

}  // namespace engine
