#pragma once
#include <memory>

namespace engine {

class Object;

// Shared between an object and every Ref to it; emptied when the object is destroyed.
struct Lifeline {
  Object* target = nullptr;
};

// Base of scene objects and components: what a Ref can point at.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::shared_ptr<Lifeline>& lifeline() const { return lifeline_; }
  bool alive() const { return lifeline_->target != nullptr; }

 protected:
  // Refs read as empty from now on; the object itself may still finish its teardown.
  void Sever() { lifeline_->target = nullptr; }

 private:
  std::shared_ptr<Lifeline> lifeline_;
};

}  // namespace engine
