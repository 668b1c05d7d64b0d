#pragma once
#include <vector>

namespace engine {

class Renderer;
class Light;

// The renderers and lights that are enabled on active objects, in the order they
// became so; components add and remove themselves, so a frame does not search the world.
namespace RenderRegistry {
void Add(Renderer* renderer);
void Remove(Renderer* renderer);
void Add(Light* light);
void Remove(Light* light);
const std::vector<Renderer*>& renderers();
const std::vector<Light*>& lights();
}  // namespace RenderRegistry

}  // namespace engine
