#pragma once
// Authoring checks of the main menu: what its code takes by position or by identity
// without looking, so a slip shows when the content loads instead of on a tap.
#include "engine/content/content_checks.h"

// The shop's list: each character's ID is its place in the list (the gameplay scene
// spawns by place, the level-map gate compares an ID with a place), and the face strip
// has no more faces than there are characters, each an Image. With a tutorial, the
// level map has the second level's button and its hand gesture.
void CheckCharacterList(const engine::CheckedFields& menu, engine::CheckContext& context);
// A character's horse and rider templates carry an AnimalController at their root.
void CheckCharacterModels(const engine::CheckedFields& character, engine::CheckContext& context);
// The shop's buttons carry a Button and their hand gesture at child 0; the select
// button's label and the prompt banner's message are Texts at child 1.
void CheckMenuControls(const engine::CheckedFields& ui, engine::CheckContext& context);
