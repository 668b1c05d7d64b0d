#pragma once
#include <vector>

#include "engine/base/content_error.h"

namespace engine {

class ContentLibrary;
class ContentChecks;

// Checks every scene of the build list and every template and asset under the content
// root: parsed, typed and linked exactly as the game would, but never activated, so no
// game code runs; then `checks` look at each file and what it reaches for authored
// invariants (child layouts, required references). Returns every error found, each
// once.
std::vector<ContentError> ValidateContent(ContentLibrary& library, const ContentChecks& checks);

}  // namespace engine
