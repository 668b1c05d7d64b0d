#pragma once
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace engine {

class SceneObject;
class Transform;

// Keeps a copy of a transform's world values and so wants to hear when they change: at
// the first change (its own or an ancestor's) after they were last read.
class TransformListener {
 public:
  virtual void Moved(Transform& transform) = 0;
  // The transform is going away; it will not be heard from again.
  virtual void Gone(Transform& transform) = 0;

 protected:
  ~TransformListener() = default;
};

// Position, rotation and scale of a scene object relative to its parent, and its place
// in the hierarchy. World values are derived from the parent chain and kept until a
// local value of this transform or of an ancestor changes (a dirty transform's
// descendants are all dirty, so marking stops at the first one already marked).
class Transform {
 public:
  explicit Transform(SceneObject* owner) : owner_(owner) {}
  ~Transform();
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  SceneObject& gameObject() const { return *owner_; }

  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  Vec3 localEulerAngles() const { return EulerAngles(localRotation_); }
  void SetLocalPosition(const Vec3& p) {
    localPosition_ = p;
    MarkDirty();
  }
  void SetLocalRotation(const Quat& r) {
    localRotation_ = glm::normalize(r);
    MarkDirty();
  }
  void SetLocalScale(const Vec3& s) {
    localScale_ = s;
    MarkDirty();
  }
  void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(Euler(degrees)); }

  Vec3 position() const;
  Quat rotation() const;
  Vec3 lossyScale() const;
  Vec3 eulerAngles() const { return EulerAngles(rotation()); }
  void SetPosition(const Vec3& p);
  void SetRotation(const Quat& r);
  void SetEulerAngles(const Vec3& degrees) { SetRotation(Euler(degrees)); }
  void SetPositionAndRotation(const Vec3& p, const Quat& r);

  Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
  Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
  Vec3 up() const { return rotation() * Vec3(0, 1, 0); }
  void LookAt(const Vec3& worldPoint, const Vec3& up = Vec3(0, 1, 0));
  void Translate(const Vec3& worldOffset) { SetPosition(position() + worldOffset); }

  const Mat4& localToWorldMatrix() const;
  const Mat4& worldToLocalMatrix() const;
  Vec3 TransformPoint(const Vec3& local) const;
  Vec3 InverseTransformPoint(const Vec3& world) const;
  Vec3 TransformDirection(const Vec3& local) const { return rotation() * local; }

  Transform* parent() const { return parent_; }
  Transform* root();
  // Keeps the world pose when `worldPositionStays`, else keeps the local values.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  // Finds a descendant by a '/'-separated path of names, e.g. "Rider/Body".
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& ancestor) const;
  const std::vector<Transform*>& children() const { return children_; }
  // Grows each time the world values change (by this transform or an ancestor) after
  // they were last read, so a reader that keeps a copy knows when it is stale.
  unsigned version() const { return version_; }
  // One listener at most; null to stop.
  void SetListener(TransformListener* listener) { listener_ = listener; }

 private:
  friend class SceneObject;
  friend class World;
  void Detach();
  void MarkDirty();
  void Refresh() const;

  SceneObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPosition_{0.0f};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1.0f};

  // The world values, valid while !dirty_ (the inverse while !inverseDirty_).
  mutable bool dirty_ = true;
  unsigned version_ = 0;
  TransformListener* listener_ = nullptr;
  mutable bool inverseDirty_ = true;
  mutable Mat4 world_{1.0f};
  mutable Mat4 inverseWorld_{1.0f};
  mutable Quat worldRotation_{1, 0, 0, 0};
  mutable Vec3 worldScale_{1.0f};
};

}  // namespace engine
