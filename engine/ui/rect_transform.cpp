/*
 * Converts between anchors, offsets and the scene transform. LayOut computes the place and size
 * and remembers the reference and position it used, which the next LayOut and the anchored
 * position accessors rely on. The geometry queries combine rect() with the transform's matrices.
 */
#include "engine/ui/rect_transform.h"

#include "engine/scene/transform.h"

namespace engine {

Vec2 RectTransform::anchoredPosition() const {
  // Once laid out with no set value waiting, the answer comes from the live transform, so moves
  // made by other code show at once.
  if (anchoredPending_ || !laidOut_) return anchored_;
  return Vec2(transform().localPosition()) - lastReference_;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  anchored_ = position;
  anchoredPending_ = true;
  if (laidOut_) {
    const Vec3 local = transform().localPosition();
    transform().SetLocalPosition(Vec3(lastReference_ + position, local.z));
  }
}

// For a parent 200 wide with pivot 0.5, the left edge is at -100; anchors both at 1 give a
// reference of 100, and anchors 0 to 1 with an own pivot of 0.5 give 0.
Vec2 RectTransform::AnchorReference(Vec2 parentSize, Vec2 parentPivot) const {
  const Vec2 parentMin = -parentPivot * parentSize;
  return parentMin + parentSize * (anchorMin + (anchorMax - anchorMin) * pivot);
}

// An element whose transform was moved since the last layout keeps that place (its
// anchored position follows); otherwise the anchored position is kept and the place
// follows the parent's size.
void RectTransform::LayOut(Vec2 parentSize, Vec2 parentPivot) {
  const Vec2 reference = AnchorReference(parentSize, parentPivot);
  const Vec3 local = transform().localPosition();
  // A position set through SetAnchoredPosition wins over a moved transform. The first layout has
  // no earlier reference, so it measures from the new one and the element stays where its
  // transform put it.
  if (!anchoredPending_ && (!laidOut_ || Vec2(local) != lastLocal_))
    anchored_ = Vec2(local) - (laidOut_ ? lastReference_ : reference);
  anchoredPending_ = false;
  const Vec2 placed = reference + anchored_;
  if (placed != Vec2(local)) transform().SetLocalPosition(Vec3(placed, local.z));
  // Anchors 0 to 1 in a parent 400 wide with a sizeDelta of -20 give 380; anchors that coincide
  // leave sizeDelta alone as the size.
  size_ = parentSize * (anchorMax - anchorMin) + sizeDelta;
  lastLocal_ = placed;
  lastReference_ = reference;
  laidOut_ = true;
}

Vec4 RectTransform::rect() const {
  const Vec2 min = -pivot * size_;
  return Vec4(min, size_);
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
  const Vec4 r = rect();
  const Mat4 m = transform().localToWorldMatrix();
  const Vec2 local[4] = {{r.x, r.y}, {r.x + r.z, r.y}, {r.x + r.z, r.y + r.w}, {r.x, r.y + r.w}};
  std::array<Vec3, 4> corners;
  for (int i = 0; i < 4; ++i) corners[i] = Vec3(m * Vec4(local[i], 0, 1));
  return corners;
}

Vec2 RectTransform::WorldCenter() const {
  const auto c = GetWorldCorners();
  return Vec2((c[0] + c[2]) * 0.5f);
}

Vec2 RectTransform::ToLocal(Vec2 worldPoint) const {
  return Vec2(transform().worldToLocalMatrix() * Vec4(worldPoint, transform().position().z, 1));
}

bool RectTransform::Contains(Vec2 worldPoint) const {
  const Vec2 p = ToLocal(worldPoint);
  const Vec4 r = rect();
  return p.x >= r.x && p.x <= r.x + r.z && p.y >= r.y && p.y <= r.y + r.w;
}

}  // namespace engine
