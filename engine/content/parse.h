#pragma once
#include <string>

#include "engine/content/object_data.h"

namespace engine {

class ContentLibrary;

// Objects nest no deeper than this, counted through template instances; the loader
// and builder walk the tree recursively. Real content stays far below it.
inline constexpr int kMaxObjectDepth = 32;

// Reads one object (and its children) of `file` into `out`, checking every key, type
// name and field name; templates it instantiates are loaded through `library`. `depth`
// is the object's level in its tree, 1 for a root.
void ParseObject(const nlohmann::json& j, const std::string& file, const std::string& parentPath,
                 ContentLibrary& library, ObjectData& out, int depth = 1);

}  // namespace engine
