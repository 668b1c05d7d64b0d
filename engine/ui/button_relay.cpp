#include "engine/ui/button_relay.h"

#include "engine/ui/button.h"

namespace engine {

// The button's listeners live as long as the scene; the relay may go first, so each
// click checks that it is still there.
void ButtonRelay::Start() {
  if (!button) return;
  Ref<ButtonRelay> self(this);
  button->onClick.AddListener([self] {
    if (self && self->isActiveAndEnabled()) self->onClick.Invoke();
  });
}

}  // namespace engine
