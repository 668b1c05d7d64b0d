#pragma once
#include <string>
#include <vector>

// The promotion manifest: records separated by a line feed alone (a carriage return
// before it stays in the record's last field), fields by the token "<next>". Empty
// records and fields are kept; each loader decides what an empty record means.
namespace PromotionManifest {
std::vector<std::string> Records(const std::string& text);
std::vector<std::string> Fields(const std::string& record);
// Field 0 is the promoted app's identifier, 1 the image link, 2 the store link.
constexpr size_t kFieldCount = 3;
}  // namespace PromotionManifest
