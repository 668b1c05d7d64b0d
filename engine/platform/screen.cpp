/*
 * Holds the screen's size and density, with defaults until Set() replaces them.
 */
#include "engine/platform/screen.h"

namespace engine::Screen {
namespace {
int screenWidth = 1280, screenHeight = 720;
float screenDpi = 96;
}  // namespace

int width() {
  return screenWidth;
}
int height() {
  return screenHeight;
}
Vec2 size() {
  return Vec2(screenWidth, screenHeight);
}
float dpi() {
  return screenDpi;
}

void Set(int width, int height, float dpi) {
  // A size of at least 1 keeps divisions by it defined.
  screenWidth = width > 0 ? width : 1;
  screenHeight = height > 0 ? height : 1;
  screenDpi = dpi > 0 ? dpi : 96;
}

}  // namespace engine::Screen
