/*
 * Cuts manifest text into records and records into fields with one shared splitter.
 */
#include "promotion/promotion_manifest.h"

namespace PromotionManifest {
namespace {
// `separator` must not be empty, or the search would never advance. "a\nb\n" gives "a", "b" and an
// empty part; empty text gives one empty part.
std::vector<std::string> Split(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  size_t from = 0;
  for (size_t at; (at = text.find(separator, from)) != std::string::npos;
       from = at + separator.size())
    parts.push_back(text.substr(from, at - from));
  parts.push_back(text.substr(from));
  return parts;
}
}  // namespace

std::vector<std::string> Records(const std::string& text) {
  return Split(text, "\n");
}

std::vector<std::string> Fields(const std::string& record) {
  return Split(record, "<next>");
}
}  // namespace PromotionManifest
