#pragma once
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

// How a canvas maps its units to screen pixels: one to one (times `scaleFactor`), or
// scaled so that the reference resolution fills the screen, matching its width (0),
// its height (1) or a blend between them.
enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

// The root of an interface drawn over the 3D view. Its object is placed at the
// screen's centre and scaled, so that its children's world positions are screen
// pixels; its rectangle is the whole screen in canvas units. Canvases draw in order of
// `sortingOrder`, then in the order they were enabled.
class Canvas : public Component {
 public:
  CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
  Vec2 referenceResolution{1920.0f, 1080.0f};
  float matchWidthOrHeight = 0.5f;
  float scaleFactor = 1.0f;
  int sortingOrder = 0;

  // Screen pixels per canvas unit for a screen of `screenSize`.
  float ScaleFor(Vec2 screenSize) const;

  void OnEnable() override;
  void OnDisable() override;

  // Enabled root canvases in drawing order.
  static std::vector<Canvas*> RootsInDrawOrder();
};

}  // namespace engine
