#pragma once
#include <string>

#include "engine/reflect/template.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"

class CollectableController;

// One item of a level's collectable set, picked up when the horse (a collider tagged
// "Animal") rides into its trigger: a buzz, its effect for 3 s, its prompt, and the
// set counts it. An item outside any set only buzzes and plays its effect, and stays.
class Collectable : public engine::Component {
 public:
  engine::Ref<CollectableController> collectableController;
  engine::Template TriggerParticle;
  engine::Ref<engine::SceneObject> TriggerParticleInstantiatePos;
  std::string PromptMessage = "Excellent Pickup";

  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void PlayEffect();

  // A set's item lingers until the end of the next frame; the horse's other colliders
  // entering meanwhile must not count it again.
  bool taken_ = false;
};
