#pragma once

namespace engine {

class Object;

// Shared between an object and every Ref to it; emptied when the object is destroyed,
// freed when the last holder lets go. Counted without atomics: objects and their Refs
// live on the main thread, and a Ref is copied in every trigger delivery and event.
struct Lifeline {
  Object* target = nullptr;
  int holders = 1;

  void Hold() { ++holders; }
  void Release() {
    if (--holders == 0) delete this;
  }
};

// Base of scene objects and components: what a Ref can point at.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  Lifeline* lifeline() const { return lifeline_; }
  bool alive() const { return lifeline_->target != nullptr; }

 protected:
  // Refs read as empty from now on; the object itself may still finish its teardown.
  void Sever() { lifeline_->target = nullptr; }

 private:
  Lifeline* lifeline_;
};

}  // namespace engine
