#pragma once
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/scene/object.h"

namespace engine {

// Thrown when an empty Ref is used as if it were set: an authoring fault. The frame
// loop catches it around every component callback and logs the object and field.
class MissingReference : public std::runtime_error {
 public:
  explicit MissingReference(const std::string& field)
      : std::runtime_error("reference '" + field + "' is not set"), field_(field) {}
  const std::string& field() const { return field_; }

 private:
  std::string field_;
};

// A non-owning reference to a scene object or component that reads as empty once its
// target is destroyed. `label` names the authored field, for the fault message.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* target) { Reset(target); }  // NOLINT: implicit like a pointer

  T* get() const { return life_ && life_->target ? static_cast<T*>(life_->target) : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return &Deref(); }
  T& operator*() const { return Deref(); }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

  void Reset(T* target = nullptr) { life_ = target ? target->lifeline() : nullptr; }
  void SetLabel(const char* label) { label_ = label; }

 private:
  T& Deref() const {
    T* target = get();
    if (!target) throw MissingReference(label_ ? label_ : "(unnamed)");
    return *target;
  }

  std::shared_ptr<Lifeline> life_;
  const char* label_ = nullptr;
};

}  // namespace engine
