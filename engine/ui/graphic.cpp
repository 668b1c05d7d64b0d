/*
 * Finds a graphic's rectangle and maps local points to the screen, using w = 1 so that translation
 * applies.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
  return gameObject().GetComponent<RectTransform>();
}

Vec2 ToScreen(const Mat4& toScreen, Vec2 local) {
  return Vec2(toScreen * Vec4(local, 0, 1));
}

}  // namespace engine
