#pragma once
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

class DrawList2D;
class RectTransform;

// Something drawn in its object's rectangle (an image, a text). A raycast target can
// be hit by the pointer; what it hits decides which element a press goes to.
class Graphic : public Component {
 public:
  Color color{1.0f};
  bool raycastTarget = true;

  // The tint of a selectable's state (pressed, disabled), multiplied into the colour.
  void SetStateTint(const Color& tint) { stateTint_ = tint; }
  Color drawnColor() const { return color * stateTint_; }
  RectTransform* rectTransform() const;

  // Adds the graphic's triangles in screen pixels; `toScreen` maps its object's local
  // space to the screen and `pixelsPerUnit` is that mapping's scale.
  virtual void Draw(DrawList2D& list, const Mat4& toScreen, float pixelsPerUnit) = 0;

 protected:
  Graphic() = default;

 private:
  Color stateTint_{1.0f};
};

// A local point of a graphic's rectangle on the screen.
Vec2 ToScreen(const Mat4& toScreen, Vec2 local);

}  // namespace engine
