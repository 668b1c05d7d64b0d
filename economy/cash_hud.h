#pragma once
#include "core/host_locator.h"
#include "engine/base/math.h"
#include "engine/scene/ref.h"

namespace engine {
class SceneObject;
}

// What the cash pickups and the reward groups need of the level's HUD. The gameplay
// scene's controller provides it (the gameplay registers how to find it); elsewhere
// (the main menu) there is none.
class CashHud : public HostLocator<CashHud> {
 public:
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
};
