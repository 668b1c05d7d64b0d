/*
 * Works out the scale of a canvas for a given screen and keeps one shared list of the enabled
 * canvases. Enabling adds to the list and disabling removes from it; RootsInDrawOrder filters out
 * nested canvases and sorts the rest.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"

namespace engine {
namespace {
std::vector<Canvas*>& enabledCanvases() {
  static std::vector<Canvas*> list;
  return list;
}

bool HasCanvasAbove(const Canvas& canvas) {
  // Begins at the parent, so a canvas does not count itself.
  for (Transform* t = canvas.transform().parent(); t; t = t->parent())
    if (t->gameObject().GetComponent<Canvas>()) return true;
  return false;
}
}  // namespace

float Canvas::ScaleFor(Vec2 screen) const {
  if (scaleMode == CanvasScaleMode::ConstantPixelSize) return std::max(scaleFactor, 0.0001f);
  // At least 1 on each side, so the ratios below never divide by zero.
  const Vec2 reference = glm::max(referenceResolution, Vec2(1.0f));
  const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  // Blending in log space keeps halving the screen and doubling it symmetric.
  const float logScale =
      (1 - match) * std::log2(screen.x / reference.x) + match * std::log2(screen.y / reference.y);
  // A screen twice the reference width at equal height, matched at 0.5, gives 2^0.5, about 1.41.
  return std::exp2(logScale);
}

void Canvas::OnEnable() {
  enabledCanvases().push_back(this);
}

void Canvas::OnDisable() {
  auto& list = enabledCanvases();
  // Removing this way keeps the others in enabling order, which settles ties in the sort.
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

std::vector<Canvas*> Canvas::RootsInDrawOrder() {
  std::vector<Canvas*> roots;
  for (Canvas* c : enabledCanvases())
    if (!HasCanvasAbove(*c)) roots.push_back(c);
  std::stable_sort(roots.begin(), roots.end(),
                   [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return roots;
}

}  // namespace engine
