#pragma once
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class Button;

// When a shortcut's key acts on its button.
enum class ShortcutTrigger {
  Press,    // a key goes down
  Hold,     // a key is held: once as it goes down, and again whenever the button comes
            // back while the key is still held (a run button shown again runs again)
  Release,  // a key comes up and none of the shortcut's keys is still held
  Grip,     // a key holds the button down as a finger would, until the last of the
            // shortcut's keys comes up or the button goes (a hold-to-fire button)
};

// Presses the button on its object from the keyboard or a gamepad. One of `keys`
// (Input's key names: "space", "left shift", "escape", "gamepad a") taps the button as
// a finger would, through the event system, so its click, its press look and
// everything bound to it stay what a tap gives. A shortcut acts only while its button
// is active in the hierarchy, interactable and not covered at its centre: a key never
// reaches a button a finger could not. When several shortcuts would act on one key in
// a frame, the one drawn on top wins (a panel's close button over the pause button).
// Shortcuts act at step 1 of the frame, after input is polled, as taps do.
class KeyShortcut : public Component {
 public:
  std::vector<std::string> keys;
  ShortcutTrigger trigger = ShortcutTrigger::Press;

  void Awake() override;
  void OnDisable() override;

  // Runs every shortcut on the interface for this frame's keys.
  static void DispatchAll();

 private:
  // The keys this shortcut acts on this frame, or none.
  std::vector<std::string> Due();
  bool Reachable() const;

  // Grip: whether this frame's keys press the button down or let it go.
  enum class GripChange { None, Down, Up };
  GripChange Grip();

  // A Hold shortcut's key was held while its button was reachable at the last look;
  // a Grip shortcut holds its button down.
  bool armed_ = false;
};

// Empty when every name can be a key name (lower case, not blank), else what is wrong.
std::string KeyNameFault(const std::vector<std::string>& names);

}  // namespace engine
