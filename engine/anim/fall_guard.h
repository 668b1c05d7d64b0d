#pragma once
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {

class AnimalController;
class SceneObject;

// Where characters of one tag come back after falling out of the world.
struct FallRespawn {
  std::string tag;
  Ref<SceneObject> point;
};

// The safety net of a level: a character (rider or horse) that drops below `floor`
// has left the world through a gap in it, and is put back, at rest, on the point of
// its tag with that point's heading. It is no rule of play: health, death and the
// game's own respawn are left alone. A rider in the saddle stays seated: the horse
// carrying it is put back on the horse's point, rider and all.
class FallGuard : public Component {
 public:
  float floor = -20.0f;
  std::vector<FallRespawn> respawns;

  void FixedUpdate() override;

 private:
  void Catch(AnimalController& character);
  const FallRespawn* RespawnFor(const SceneObject& character) const;

  std::vector<AnimalController*> characters_;  // a copy: a catch dismounts, which may enable others
};

}  // namespace engine
