#pragma once
#include "engine/content/content_checks.h"

// Every binding that sends a command string to a ButtonsClicked handler sends one the
// handler knows: an unknown command only plays the button feedback.
void CheckButtonCommands(const engine::CheckedFields& item, engine::CheckContext& context);
