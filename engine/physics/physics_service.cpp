/*
 * Makes the physics world over the context's world on start and destroys it on stop.
 */
#include "engine/physics/physics_service.h"

#include "engine/physics/physics_world.h"
#include "engine/service/service.h"

namespace engine {

// Defined here, where PhysicsWorld is a complete type, because unique_ptr must delete it.
PhysicsService::PhysicsService() = default;
PhysicsService::~PhysicsService() = default;

bool PhysicsService::Start(ServiceContext& context, std::string&) {
  physics_ = std::make_unique<PhysicsWorld>(context.world);
  return true;
}

void PhysicsService::Stop() {
  physics_.reset();
}

}  // namespace engine
