/*
 * Sizes and places interface rectangles from the top down, and walks the same tree to list what is
 * drawn. LayOutAll fits a root canvas to the screen, then LayOutChildren and LayOutObject call
 * each other down the hierarchy, an object's size and pivot becoming the parent values for its
 * children. ForEachDrawn computes no layout, so a caller that reads rectangles runs LayOutAll
 * first.
 */
#include "engine/ui/ui_layout.h"

#include "engine/platform/screen.h"
#include "engine/scene/guard.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect_transform.h"

namespace engine::UiLayout {
namespace {
void LayOutChildren(SceneObject& object, Vec2 size, Vec2 pivot);

void LayOutObject(SceneObject& object, Vec2 parentSize, Vec2 parentPivot) {
  RectTransform* rect = object.GetComponent<RectTransform>();
  if (rect) rect->LayOut(parentSize, parentPivot);
  // Listeners run after this object's own rectangle is set and before its children are laid out,
  // so changes they make to the children count in the same pass.
  for (auto& c : object.components())
    if (auto* listener = dynamic_cast<LayoutListener*>(c.get());
        listener && c->isActiveAndEnabled())
      Guarded(c.get(), "BeforeLayout", [&] { listener->BeforeLayout(); });
  // Without a RectTransform the children are laid out against a zero-sized parent with a centred
  // pivot.
  LayOutChildren(object, rect ? rect->size() : Vec2(0.0f), rect ? rect->pivot : Vec2(0.5f));
}

void LayOutChildren(SceneObject& object, Vec2 size, Vec2 pivot) {
  for (Transform* child : object.transform().children())
    LayOutObject(child->gameObject(), size, pivot);
}

void Visit(SceneObject& object, const std::function<void(SceneObject&)>& visit) {
  // Returning here skips the whole subtree, not just this object.
  if (!object.activeInHierarchy()) return;
  visit(object);
  for (Transform* child : object.transform().children()) Visit(child->gameObject(), visit);
}
}  // namespace

void LayOutAll() {
  const Vec2 screen = Screen::size();
  for (Canvas* canvas : Canvas::RootsInDrawOrder()) {
    const float scale = canvas->ScaleFor(screen);
    Transform& t = canvas->transform();
    t.SetPosition(Vec3(screen * 0.5f, 0.0f));
    t.SetRotation(Identity());
    t.SetLocalScale(Vec3(scale, scale, 1.0f));
    // The size is in canvas units: a 1920x1080 screen at scale 1.5 gives 1280x720, which the local
    // scale stretches back over the full screen.
    const Vec2 size = screen / scale;
    if (auto* rect = canvas->gameObject().GetComponent<RectTransform>()) {
      rect->pivot = Vec2(0.5f);
      rect->SetLaidOutSize(size);
    }
    LayOutChildren(canvas->gameObject(), size, Vec2(0.5f));
  }
}

void ForEachDrawn(const std::function<void(SceneObject&)>& visit) {
  for (Canvas* canvas : Canvas::RootsInDrawOrder()) Visit(canvas->gameObject(), visit);
}

}  // namespace engine::UiLayout
