#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {

class AnimalController;
class SceneObject;

// The riding option of a horse: on an object of the horse with a trigger collider, it
// offers the horse to a rider whose collider comes into the trigger, and withdraws the
// offer when the rider leaves or the option is switched off. The rider sits at
// `mountPoint` (the horse itself when not set).
class MountTrigger : public Component {
 public:
  // The horse; when not set, the nearest animal controller above this object.
  Ref<AnimalController> animal;
  Ref<SceneObject> mountPoint;

  Transform& seat() const;

  void Awake() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnDisable() override;

 private:
  AnimalController* RiderOf(Collider& other) const;
  Ref<AnimalController> offeredTo_;
};

}  // namespace engine
