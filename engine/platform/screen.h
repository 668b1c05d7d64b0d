#pragma once
#include "engine/base/math.h"

namespace engine {

// The screen the game draws on, in pixels: the window's drawable area, or in headless
// runs the size the app settings give. Screen coordinates have their origin at the
// bottom-left corner with y upwards.
namespace Screen {
int width();
int height();
Vec2 size();
// Dots per inch (the screen density); 96 where the display does not say.
float dpi();

// The platform sets these when the window opens and whenever it changes size.
void Set(int width, int height, float dpi);
}  // namespace Screen

}  // namespace engine
