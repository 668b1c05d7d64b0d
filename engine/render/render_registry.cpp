/*
 * Tracks renderers and lights in two process-wide lists of raw pointers, in the order they were
 * added. The lists own nothing, so an object must be removed before it is destroyed.
 */
#include "engine/render/render_registry.h"

#include <algorithm>

namespace engine::RenderRegistry {
namespace {
std::vector<Renderer*>& liveRenderers() {
  static std::vector<Renderer*> list;
  return list;
}
std::vector<Light*>& liveLights() {
  static std::vector<Light*> list;
  return list;
}

template <class T>
void Erase(std::vector<T*>& list, T* item) {
  // Drops every occurrence, keeps the others in order and does nothing if the item is absent.
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}
}  // namespace

void Add(Renderer* renderer) {
  liveRenderers().push_back(renderer);
}
void Remove(Renderer* renderer) {
  Erase(liveRenderers(), renderer);
}
void Add(Light* light) {
  liveLights().push_back(light);
}
void Remove(Light* light) {
  Erase(liveLights(), light);
}
// This is the live list, so adding or removing a renderer while looping over it invalidates the
// iterators.
const std::vector<Renderer*>& renderers() {
  return liveRenderers();
}
const std::vector<Light*>& lights() {
  return liveLights();
}

}  // namespace engine::RenderRegistry
