#pragma once
#include <array>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

// The rectangle of an interface element, placed in its parent's rectangle. The anchors
// mark a point or an area of the parent (0..1 of its size); `sizeDelta` is the size
// added to the anchored area; the pivot (0..1 of the own size) is the point the
// anchored position puts at the anchors.
//
// The scene transform stays the truth for position: the element's local position is
// its pivot relative to the parent's pivot, in canvas units, so tweens and code that
// move transforms move elements. The anchored position is that same position measured
// from the anchors, and the layout keeps the two in step when the parent's size
// changes. Under a screen canvas, world positions are screen pixels.
class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 sizeDelta{100.0f};

  Vec2 anchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  // The laid-out size in canvas units.
  Vec2 size() const { return size_; }
  // x, y (the lower-left corner relative to the pivot), width, height; local units.
  Vec4 rect() const;
  // The corners in world space (screen pixels under a screen canvas): lower left,
  // lower right, upper right, upper left.
  std::array<Vec3, 4> GetWorldCorners() const;
  Vec2 WorldCenter() const;
  // Whether a world (screen) point lies inside the rectangle as it is drawn.
  bool Contains(Vec2 worldPoint) const;
  // A world point in this rectangle's local units (origin at the pivot).
  Vec2 ToLocal(Vec2 worldPoint) const;

  // Layout: places the element in a parent rectangle of `parentSize` with `parentPivot`.
  void LayOut(Vec2 parentSize, Vec2 parentPivot);
  // Fixes the size directly (a canvas's own rectangle).
  void SetLaidOutSize(Vec2 size) { size_ = size; }

 private:
  Vec2 AnchorReference(Vec2 parentSize, Vec2 parentPivot) const;

  Vec2 anchored_{0.0f};
  Vec2 size_{100.0f};
  Vec2 lastLocal_{0.0f};
  Vec2 lastReference_{0.0f};
  bool anchoredPending_ = false;
  bool laidOut_ = false;
};

}  // namespace engine
