#pragma once
#include "engine/content/content_checks.h"

// The level templates of GameManager's level table: each holds exactly one level
// script with its start marks, and the cut scenes its script and its row start.
void CheckLevelTemplates(const engine::CheckedFields& gameManager, engine::CheckContext& context);
