#pragma once
// One purchasable character of the shop: its name, identity, models, price, face and
// the values of its three feature bars.
#include <memory>
#include <string>

#include "engine/reflect/asset.h"
#include "engine/reflect/template.h"

namespace engine {
class Sprite;
}

class Character : public engine::Asset {
 public:
  std::string CharacterName = "Character Name";
  // Selects the character's purchase flag; equals its position in the shop's list.
  int ID = 0;
  engine::Template CharacterPrefab;  // the horse model
  engine::Template PlayerPrefab;     // the rider model
  int CharacterPrice = 100;
  std::shared_ptr<engine::Sprite> CharacterFace;
  float Feature1 = 0;
  float Feature2 = 0;
  float Feature3 = 0;

  // The face as content names it; a missing or broken file is a FieldError.
  std::string facePath() const;
  void SetFacePath(std::string path);
};
