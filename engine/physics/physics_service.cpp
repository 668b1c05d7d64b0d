#include "engine/physics/physics_service.h"

#include "engine/physics/physics_world.h"

namespace engine {

PhysicsService::PhysicsService() = default;
PhysicsService::~PhysicsService() = default;

bool PhysicsService::Start(World& world, const Options&, std::string&) {
  physics_ = std::make_unique<PhysicsWorld>(world);
  return true;
}

void PhysicsService::Stop() {
  physics_.reset();
}

}  // namespace engine
