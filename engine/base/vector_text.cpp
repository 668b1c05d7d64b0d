/*
 * Formats into a fixed buffer, where snprintf cuts off text too long to fit.
 */
#include "engine/base/vector_text.h"

#include <cstdio>

namespace engine {

std::string VectorText(const Vec3& v) {
  char text[96];
  std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
  return text;
}

}  // namespace engine
