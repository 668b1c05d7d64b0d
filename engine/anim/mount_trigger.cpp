/*
 * Turns trigger contacts into mount offers. Enter and stay find the rider behind a collider and
 * call its OfferMount; exit and disable call WithdrawMount. offeredTo_ remembers who was offered
 * the horse, so other riders leaving do not cancel it.
 */
#include "engine/anim/mount_trigger.h"

#include "engine/anim/animal_controller.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace engine {

Transform& MountTrigger::seat() const {
  if (SceneObject* point = mountPoint.get()) return point->transform();
  // Needs animal to be set when there is no mountPoint.
  return animal->transform();
}

void MountTrigger::Awake() {
  if (animal) return;
  for (Transform* t = transform().parent(); t; t = t->parent())
    if (auto* found = t->gameObject().GetComponent<AnimalController>()) {
      animal.Reset(found);
      return;
    }
}

// The character the collider belongs to: on its object or the nearest one above.
AnimalController* MountTrigger::RiderOf(Collider& other) const {
  // The search ends at the nearest controller, even if that one is no rider or is this horse.
  for (Transform* t = &other.transform(); t; t = t->parent())
    if (auto* character = t->gameObject().GetComponent<AnimalController>())
      return character->isRider && character != animal.get() ? character : nullptr;
  return nullptr;
}

void MountTrigger::OnTriggerEnter(Collider& other) {
  AnimalController* rider = RiderOf(other);
  if (!rider || !animal || rider->isMounted()) return;
  offeredTo_.Reset(rider);
  rider->OfferMount(*this);
}

// A rider who got off inside the trigger is offered the horse again.
void MountTrigger::OnTriggerStay(Collider& other) {
  OnTriggerEnter(other);
}

void MountTrigger::OnTriggerExit(Collider& other) {
  AnimalController* rider = RiderOf(other);
  if (!rider || rider != offeredTo_.get()) return;
  offeredTo_.Reset();
  rider->WithdrawMount(*this);
}

void MountTrigger::OnDisable() {
  // If the rider has already mounted, its offer is empty and this call does nothing.
  if (AnimalController* rider = offeredTo_.get()) rider->WithdrawMount(*this);
  offeredTo_.Reset();
}

}  // namespace engine
