#pragma once
#include <string>

#include "engine/content/object_data.h"

namespace engine {

class ContentLibrary;

// Reads one object (and its children) of `file` into `out`, checking every key, type
// name and field name; templates it instantiates are loaded through `library`.
void ParseObject(const nlohmann::json& j, const std::string& file, const std::string& parentPath,
                 ContentLibrary& library, ObjectData& out);

}  // namespace engine
