#pragma once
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
  Ref(const Ref& other) : life_(other.life_), label_(other.label_) {
    if (life_) life_->Hold();
  }
  Ref(Ref&& other) noexcept : life_(other.life_), label_(other.label_) { other.life_ = nullptr; }
  Ref& operator=(const Ref& other) {
    if (other.life_) other.life_->Hold();
    Drop();
    life_ = other.life_;
    label_ = other.label_;
    return *this;
  }
  Ref& operator=(Ref&& other) noexcept {
    if (this != &other) {
      Drop();
      life_ = other.life_;
      label_ = other.label_;
      other.life_ = nullptr;
    }
    return *this;
  }
  ~Ref() { Drop(); }

  T* get() const { return life_ && life_->target ? static_cast<T*>(life_->target) : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return &Deref(); }
  T& operator*() const { return Deref(); }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

  void Reset(T* target = nullptr) {
    Lifeline* life = target ? target->lifeline() : nullptr;
    if (life) life->Hold();
    Drop();
    life_ = life;
  }
  void SetLabel(const char* label) { label_ = label; }

 private:
  T& Deref() const {
    T* target = get();
    if (!target) throw MissingReference(label_ ? label_ : "(unnamed)");
    return *target;
  }

  void Drop() {
    if (life_) life_->Release();
    life_ = nullptr;
  }

  Lifeline* life_ = nullptr;
  const char* label_ = nullptr;
};

}  // namespace engine
