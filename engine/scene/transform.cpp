/*
 * Derives world values lazily from local ones: a setter marks the transform and its descendants
 * dirty, and the next read refreshes up the parent chain as far as it is dirty. World setters
 * convert into the parent's space and go through the local setters.
 */
#include "engine/scene/transform.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/scene_object.h"

namespace engine {

Transform::~Transform() {
  if (listener_) listener_->Gone(*this);
}

void Transform::MarkDirty() {
  // Moves without a read in between count once: three in a row raise version_ by one and call
  // Moved one time.
  if (dirty_) return;
  dirty_ = inverseDirty_ = true;
  ++version_;
  if (listener_) listener_->Moved(*this);
  for (Transform* child : children_) child->MarkDirty();
}

namespace {
// Translation × rotation × scale, built directly: the same numbers as multiplying the
// three matrices out, whose every other term is a zero or a one.
Mat4 LocalMatrix(const Vec3& position, const Quat& rotation, const Vec3& scale) {
  const glm::mat3 turn = glm::mat3_cast(rotation);
  return Mat4(Vec4(turn[0] * scale.x, 0.0f), Vec4(turn[1] * scale.y, 0.0f),
              Vec4(turn[2] * scale.z, 0.0f), Vec4(position, 1.0f));
}

// parent × local for two matrices that place, scale and turn (their last rows are
// 0 0 0 1): the full product less its terms that are a zero.
Mat4 Compose(const Mat4& parent, const Mat4& local) {
  Mat4 out;
  for (int c = 0; c < 3; ++c)
    out[c] = parent[0] * local[c][0] + parent[1] * local[c][1] + parent[2] * local[c][2];
  // Only this column has a w of 1, so only it takes on the parent's translation.
  out[3] = parent[0] * local[3][0] + parent[1] * local[3][1] + parent[2] * local[3][2] + parent[3];
  return out;
}
}  // namespace

// The parent's getters refresh the parent first if it is dirty, so the recursion stops at the
// nearest clean ancestor.
void Transform::Refresh() const {
  const Mat4 local = LocalMatrix(localPosition_, localRotation_, localScale_);
  if (parent_) {
    world_ = Compose(parent_->localToWorldMatrix(), local);
    worldRotation_ = parent_->rotation() * localRotation_;
    // Multiplied per axis without regard to rotation, hence an approximation: under a parent
    // scaled (2, 1, 1), a child turned 90 degrees about z reports (2, 1, 1), though it is its own
    // y axis that is stretched.
    worldScale_ = parent_->lossyScale() * localScale_;
  } else {
    world_ = local;
    worldRotation_ = localRotation_;
    worldScale_ = localScale_;
  }
  dirty_ = false;
}

const Mat4& Transform::localToWorldMatrix() const {
  if (dirty_) Refresh();
  return world_;
}

const Mat4& Transform::worldToLocalMatrix() const {
  if (inverseDirty_) {
    // Going through the getter refreshes a dirty matrix first, so a valid inverse implies a valid
    // matrix and MarkDirty can test dirty_ alone.
    inverseWorld_ = glm::inverse(localToWorldMatrix());
    inverseDirty_ = false;
  }
  return inverseWorld_;
}

Vec3 Transform::position() const {
  return Vec3(localToWorldMatrix()[3]);
}

Quat Transform::rotation() const {
  if (dirty_) Refresh();
  return worldRotation_;
}

Vec3 Transform::lossyScale() const {
  if (dirty_) Refresh();
  return worldScale_;
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
  return Vec3(localToWorldMatrix() * Vec4(local, 1.0f));
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
  return Vec3(worldToLocalMatrix() * Vec4(world, 1.0f));
}

void Transform::SetPosition(const Vec3& p) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(const Quat& r) {
  // World rotation is parent × local, so the parent's inverse goes on the left.
  SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * r : r);
}

void Transform::SetPositionAndRotation(const Vec3& p, const Quat& r) {
  SetPosition(p);
  SetRotation(r);
}

void Transform::LookAt(const Vec3& worldPoint, const Vec3& up) {
  SetRotation(LookRotation(worldPoint - position(), up));
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

// Leaves the scene's root list alone; SetParent settles that through OnParentChanged.
void Transform::Detach() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  parent_ = nullptr;
  MarkDirty();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  // A parent taken from its own descendants would close a loop, and root() would never end.
  if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) return;
  // The world pose and wasRoot are read before the links change, since both depend on the old
  // parent.
  const Vec3 worldPos = position();
  const Quat worldRot = rotation();
  const Vec3 worldScale = lossyScale();
  const bool wasRoot = parent_ == nullptr;
  Detach();
  parent_ = parent;
  if (parent) parent->children_.push_back(this);
  // Detach returns early for a root, so this call is what invalidates its world values.
  MarkDirty();
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    const Vec3 parentScale = parent ? parent->lossyScale() : Vec3(1.0f);
    // The floor avoids dividing by zero, and the sign is put back separately: world scale 4 under
    // a parent of -2 gives 4 / 2 × -1 = -2.
    SetLocalScale(worldScale / glm::max(glm::abs(parentScale), Vec3(1e-6f)) *
                  glm::sign(parentScale));
  }
  owner_->OnParentChanged(wasRoot);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[index];
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return owner_->RootIndex();
  auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  // Clamped after the removal, so the limit is the number of other siblings: of three children,
  // index 5 becomes 2, the last place.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* child : current->children_)
      if (child->owner_->name() == name) {
        next = child;
        break;
      }
    if (!next) return nullptr;
    current = next;
    // "Rider/Body" leaves "Body" after the first pass and nothing after the second. An empty path
    // returns this transform. There is no going back: if two children are named "Rider", only the
    // first is searched.
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  // The walk starts at this transform, so it counts as a child of itself.
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

}  // namespace engine
