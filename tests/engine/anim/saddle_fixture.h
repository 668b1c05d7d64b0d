#pragma once
// A saddle for a horse in a test world: the seat 1.2 m up, and the riding option
// around the horse that offers it to riders who come near.
#include "engine/anim/animal_controller.h"
#include "engine/anim/mount_trigger.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace test {

inline engine::SceneObject* AddSaddle(engine::World& world, engine::AnimalController& horse) {
  engine::SceneObject* saddle = world.CreateObject("Saddle", &horse.transform());
  saddle->transform().SetLocalPosition(engine::Vec3(0, 1.2f, 0));
  engine::SceneObject* option = world.CreateObject("RidingOption", &horse.transform());
  auto* zone = option->AddComponent<engine::BoxCollider>();
  zone->SetSize(engine::Vec3(3, 2, 4));
  zone->SetIsTrigger(true);
  option->AddComponent<engine::MountTrigger>()->mountPoint.Reset(saddle);
  return saddle;
}

}  // namespace test
