#pragma once
#include <functional>

namespace engine {

class SceneObject;

// The interface's layout and drawing order.
namespace UiLayout {
// Places every root canvas on the current screen and lays out every rectangle under
// it, hidden ones included (so a hidden element still has a place).
void LayOutAll();
// Every active object under the root canvases, in drawing order: canvases by their
// order, then parents before children and earlier siblings before later ones.
void ForEachDrawn(const std::function<void(SceneObject& object)>& visit);
}  // namespace UiLayout

}  // namespace engine
