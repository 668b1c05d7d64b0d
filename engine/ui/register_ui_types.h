#pragma once

namespace engine {
// Canvases, rectangles, images, texts, the controls, the joystick and the GIF player.
void RegisterUiTypes();
}  // namespace engine
