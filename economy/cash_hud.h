#pragma once
#include "engine/base/math.h"
#include "engine/scene/ref.h"

namespace engine {
class SceneObject;
}

// What the cash pickups and the reward groups need of the level's HUD. The gameplay
// scene's controller provides it (the gameplay registers how to find it); elsewhere
// (the main menu) there is none.
class CashHud {
 public:
  using Locator = CashHud* (*)();
  static void SetLocator(Locator locator) { locator_ = locator; }
  // The live HUD, or null.
  static CashHud* current() { return locator_ ? locator_() : nullptr; }
  // The live HUD; a MissingReference when the scene has none.
  static CashHud& Get();

  // A pickup at `from` worth `price` flies to the counter.
  virtual void UpdateCashCountTxt(engine::Vec3 from, int price) = 0;
  // Credits `value` to the player's cash through the counter.
  virtual void AddCashUpdate(float value) = 0;
  // Where flying cash lands: the counter's icon.
  virtual engine::Ref<engine::SceneObject> cashTarget() = 0;

 protected:
  ~CashHud() = default;

 private:
  static inline Locator locator_ = nullptr;
};
