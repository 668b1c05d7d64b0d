/*
 * Reads a whole file in binary mode, so that no newline translation alters the bytes; an empty
 * file gives an empty vector, not nullopt.
 */
#include "engine/base/file_bytes.h"

#include <fstream>
#include <iterator>

namespace engine {

std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& file,
                                                  std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot read " + file.string();
    return std::nullopt;
  }
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
}

}  // namespace engine
