#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Writes RGBA rows (top first) as an opaque PNG; false with a message.
bool WritePng(const std::string& file, int width, int height, const std::vector<uint8_t>& rgba,
              std::string& error);

}  // namespace engine
