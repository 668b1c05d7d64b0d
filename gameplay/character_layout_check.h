#pragma once
#include "engine/content/content_checks.h"

// The character templates of GameManager.AllPlayers: the spawning takes the rider and
// the horse by child position, and the levels reach deeper children the same way.
void CheckCharacterLayout(const engine::CheckedFields& gameManager, engine::CheckContext& context);
