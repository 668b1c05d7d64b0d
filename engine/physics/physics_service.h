#pragma once
#include <memory>

#include "engine/service/service.h"

namespace engine {

class PhysicsWorld;

// Runs the physics world of the application's world, headless or not.
class PhysicsService : public Service {
 public:
  PhysicsService();
  ~PhysicsService() override;
  bool Start(ServiceContext& context, std::string& error) override;
  void Stop() override;

 private:
  std::unique_ptr<PhysicsWorld> physics_;
};

}  // namespace engine
