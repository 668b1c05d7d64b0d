#pragma once

namespace engine {
// Materials, lights, renderers, scene lighting, the quality list, and the texture and
// mesh file decoders.
void RegisterRenderTypes();
}  // namespace engine
