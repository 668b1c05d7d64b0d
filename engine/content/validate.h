#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/base/content_error.h"

namespace engine {

class ContentLibrary;
class SceneObject;

// Checks every scene of the build list and every template and asset under the content
// root: parsed, typed and linked exactly as the game would, but never activated, so no
// game code runs. Registered checks then look at each built tree for authored
// invariants (child layouts, required references). Returns every error found.
std::vector<ContentError> ValidateContent(ContentLibrary& library);

// A check of one built tree (a scene root or a template); throws ContentError.
using ContentCheck = std::function<void(SceneObject& root, const std::string& file)>;
void AddContentCheck(ContentCheck check);

}  // namespace engine
