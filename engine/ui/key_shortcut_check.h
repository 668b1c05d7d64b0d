#pragma once
#include "engine/content/content_checks.h"

namespace engine {

// A KeyShortcut presses the button on its own object: one placed elsewhere is an
// authoring fault, found before play.
void CheckKeyShortcutButton(const CheckedFields& item, CheckContext& context);

}  // namespace engine
