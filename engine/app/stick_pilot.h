#pragma once
#include "engine/scene/ref.h"

namespace engine {

class SceneObject;

// A scenario's hand on the movement stick that follows a drawn guidance line, as a
// player following the path on screen does: once a frame it points the stick from the
// line's start toward its first corner, turned to the main camera's heading the way
// the characters read the stick. While the line is hidden, or reached its end, the
// stick rests.
class StickPilot {
 public:
  // Follows the LineRenderer on `line`; an empty reference lets go of the stick.
  void Follow(Ref<SceneObject> line);
  bool following() const { return following_; }
  // Before the world steps.
  void Steer();

 private:
  Ref<SceneObject> line_;
  bool following_ = false;
};

}  // namespace engine
