#pragma once
#include <string>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"

namespace engine {

// An object a character can pick up and take along: while carried it keeps its place
// at `offset` in the holder's frame (the holder's right, up and forward) and turns
// with the holder. The holder is the first active object tagged `holderTag`, found at
// the moment of pickup, so a level object can follow a character spawned at run time.
// Set down, it stays where it was.
class Carried : public Component {
 public:
  std::string holderTag = "Player";
  Vec3 offset{0.35f, 1.1f, 0.45f};

  // Picks the object up (finding the holder anew) or sets it down.
  void Carry(bool carry);
  bool carried() const { return static_cast<bool>(holder_); }

  void LateUpdate() override;

 private:
  Ref<SceneObject> holder_;  // empty once the holder is gone
};

}  // namespace engine
