#pragma once
// The guidance path, the cut scenes with their story text and the gameplay tutorial,
// for content.
void RegisterPathCutSceneTutorialTypes();
