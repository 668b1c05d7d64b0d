#pragma once
#include "engine/reflect/event.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {

class Button;

// Passes on the clicks of a button elsewhere to this object's own authored event. A
// template placed at run time (a rider) names the scene's button with a "scene:" path
// and binds the event to its own operations, which the scene could not bind to.
class ButtonRelay : public Component {
 public:
  Ref<Button> button;
  Event onClick;

  void Start() override;
};

}  // namespace engine
