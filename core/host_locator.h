#pragma once

// How a lower layer of the game finds the scene controller above it that serves it
// (the gameplay scene's GameManager, say) without including it: the upper layer
// registers a function that returns the live host, or null when its scene is not
// loaded.
template <class Host>
class HostLocator {
 public:
  using Locator = Host* (*)();
  static void SetLocator(Locator locator) { locator_ = locator; }
  // The live host, or null.
  static Host* current() { return locator_ ? locator_() : nullptr; }

 private:
  static inline Locator locator_ = nullptr;
};
