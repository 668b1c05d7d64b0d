#pragma once
#include <string>

#include "engine/base/math.h"

namespace engine {

// A vector as the debug log writes it: "(1.00, -2.50, 3.00)", two decimals a part.
std::string VectorText(const Vec3& v);

}  // namespace engine
