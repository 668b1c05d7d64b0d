/*
 * Converts a character's face between sprite and path; an unset face reads as empty.
 */
#include "frontend/character.h"

#include "engine/render/sprite.h"
#include "engine/ui/image.h"

std::string Character::facePath() const {
  return CharacterFace ? CharacterFace->name : "";
}

void Character::SetFacePath(std::string path) {
  CharacterFace = engine::LoadSpriteField(path);
}
