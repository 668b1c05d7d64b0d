#pragma once
// A world with a physics world, stepped one fixed step per frame, and helpers to
// build bodies and colliders in code.
#include <string>
#include <vector>

#include "engine/base/time.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"

namespace test {

// Writes "<object> <hook> <other's tag>" for each trigger callback it hears.
class TriggerLog : public engine::Component {
 public:
  std::vector<std::string>* journal = nullptr;
  void OnTriggerEnter(engine::Collider& other) override { Note("enter", other); }
  void OnTriggerStay(engine::Collider& other) override { Note("stay", other); }
  void OnTriggerExit(engine::Collider& other) override { Note("exit", other); }

 private:
  void Note(const char* hook, engine::Collider& other) {
    journal->push_back(name() + " " + hook + " " + other.tag());
  }
};

class PhysicsFixture {
 protected:
  static constexpr float kStep = engine::Time::kFixedDeltaTime;

  engine::World world;
  engine::PhysicsWorld physics{world};

  void Steps(int n) {
    for (int i = 0; i < n; ++i) world.Step(kStep);
  }
  // A box of `size` at `position`; a rigid body too unless `body` is false.
  engine::SceneObject* Box(const std::string& name, engine::Vec3 position, engine::Vec3 size,
                           bool trigger, bool body, bool kinematic = true) {
    engine::SceneObject* o = world.CreateObject(name);
    o->transform().SetPosition(position);
    if (body) o->AddComponent<engine::Rigidbody>()->SetIsKinematic(kinematic);
    auto* box = o->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return o;
  }
  // A static slab whose top is at height 0.
  engine::SceneObject* Ground(float halfSize = 50.0f) {
    return Box("Ground", engine::Vec3(0, -0.5f, 0), engine::Vec3(2 * halfSize, 1, 2 * halfSize),
               false, false);
  }
};

}  // namespace test
