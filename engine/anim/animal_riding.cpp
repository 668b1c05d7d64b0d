// Mounting and dismounting of the animal controller.
#include <glm/geometric.hpp>

#include "engine/anim/animal_controller.h"
#include "engine/anim/animator.h"
#include "engine/anim/mount_trigger.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {
// How far to the horse's left a rider steps down.
constexpr float kDismountDistance = 1.2f;
}  // namespace

// A held offer from the same trigger is passed over, so a trigger that repeats its offer while the
// rider stays inside raises onCanMount once. An offer from another trigger replaces the held one.
void AnimalController::OfferMount(MountTrigger& trigger) {
  if (!isRider || mounted_ || state_ == AnimalState::Death || offer_.get() == &trigger) return;
  offer_.Reset(&trigger);
  onCanMount.Invoke(true);
}

// Only the trigger whose offer is held can take it back, so leaving one horse does not drop a
// newer offer from another.
void AnimalController::WithdrawMount(MountTrigger& trigger) {
  if (offer_.get() != &trigger) return;
  offer_.Reset();
  onCanMount.Invoke(false);
}

bool AnimalController::Mount() {
  MountTrigger* trigger = offer_.get();
  if (!isRider || mounted_ || !trigger || state_ == AnimalState::Death) return false;
  AnimalController* horse = trigger->animal.get();
  // A horse that carries a rider, or is itself in a saddle, is refused, so riders never form a
  // chain.
  if (!horse || horse == this || horse->rider_ || horse->mounted_) return false;
  offer_.Reset();  // put away before the rider's colliders leave the trigger
  Seat(*horse, trigger->seat());
  onCanMount.Invoke(false);
  onMounted.Invoke();
  return true;
}

bool AnimalController::Dismount() {
  if (!mounted_) return false;
  Unseat();
  onDismounted.Invoke();
  return true;
}

void AnimalController::ToggleMount() {
  if (!Dismount()) Mount();
}

// The rider becomes part of the horse: its solid colliders are put away (its triggers
// stay), its body stops simulating, and its input goes to the horse.
void AnimalController::Seat(AnimalController& horse, Transform& seat) {
  StopMode();
  Transform& t = transform();
  const Vec3 wasAt = t.position();
  const Quat wasTurned = t.rotation();
  // Parent and sibling index are kept so that Unseat can put the rider back in the same place in
  // the hierarchy.
  dismountParent_.Reset(t.parent() ? &t.parent()->gameObject() : nullptr);
  dismountSibling_ = t.GetSiblingIndex();
  t.SetParent(&seat, false);
  t.SetLocalPosition(Vec3(0.0f));
  t.SetLocalRotation(Quat(1, 0, 0, 0));
  stowedColliders_.clear();
  for (auto& c : gameObject().components())
    if (auto* collider = dynamic_cast<Collider*>(c.get());
        collider && !collider->isTrigger() && collider->enabled()) {
      // Colliders that were already disabled are not stowed, so Unseat does not switch them on.
      collider->SetEnabled(false);
      stowedColliders_.emplace_back(collider);
    }
  if (Rigidbody* rb = body()) {
    bodyWasKinematic_ = rb->isKinematic();
    rb->SetIsKinematic(true);
    rb->SetVelocity(Vec3(0.0f));
  }
  riderUsedInput_ = useInput;
  useInput = false;
  // The horse's own flag is saved before the rider's replaces it; Unseat hands it back.
  horseUsedInput_ = horse.useInput;
  horse.useInput = riderUsedInput_;
  horse.running = running;
  horse.rider_.Reset(this);
  mount_.Reset(&horse);
  mounted_ = true;
  velocity_ = Vec3(0.0f);
  state_ = AnimalState::Idle;
  FeedAnimator();
  GlideFrom(wasAt, wasTurned);
}

void AnimalController::Unseat() {
  Transform& t = transform();
  const Vec3 wasAt = t.position();
  const Quat wasTurned = t.rotation();
  Vec3 position = wasAt;
  Quat heading = wasTurned;
  // If the horse is gone, the rider gets down at its own current pose. Otherwise it lands beside
  // the horse at the horse's height: a horse at (5, 0, 5) with right (1, 0, 0) puts it at (3.8, 0,
  // 5).
  if (AnimalController* horse = mount_.get()) {
    const Transform& h = horse->transform();
    position =
        h.position() - glm::normalize(Vec3(h.right().x, 0.0f, h.right().z)) * kDismountDistance;
    // Dropping the y of the forward vector keeps a horse's pitch on a slope out of the rider's
    // heading.
    heading = LookRotation(Vec3(h.forward().x, 0.0f, h.forward().z));
    horse->useInput = horseUsedInput_;
    horse->rider_.Reset();
  }
  SceneObject* parent = dismountParent_.get();
  t.SetParent(parent ? &parent->transform() : nullptr, true);
  if (parent) t.SetSiblingIndex(dismountSibling_);
  // The rider is moved before its solid colliders return, so they do not come back on while it is
  // still in the saddle.
  t.SetPositionAndRotation(position, heading);
  for (const Ref<Collider>& c : stowedColliders_)
    if (Collider* collider = c.get()) collider->SetEnabled(true);
  stowedColliders_.clear();
  if (Rigidbody* rb = body()) {
    rb->SetIsKinematic(bodyWasKinematic_);
    rb->SetVelocity(Vec3(0.0f));
  }
  useInput = riderUsedInput_;
  mount_.Reset();
  mounted_ = false;
  grounded_ = rising_ = false;
  velocity_ = Vec3(0.0f);
  state_ = AnimalState::Idle;
  FeedAnimator();
  // This comes last because the glide measures from the old world pose to the pose the rider has
  // now.
  GlideFrom(wasAt, wasTurned);
}

// What is drawn glides into the saddle and down from it; the rider itself is where it
// was put at once.
void AnimalController::GlideFrom(const Vec3& position, const Quat& rotation) {
  if (Animator* animator = gameObject().GetComponent<Animator>())
    animator->GlideFrom(position, rotation);
}

void AnimalController::FinishGlide() {
  if (Animator* animator = gameObject().GetComponent<Animator>()) animator->FinishGlide();
}

}  // namespace engine
