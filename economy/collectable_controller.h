#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"

class Collectable;

// A level's set of collectables: it counts the items as they are taken, prompts at
// half the set and at the whole of it, refreshes the guidance path after each pickup
// and, when IsWinOnCollectables, wins the level with the last item.
class CollectableController : public engine::Component {
 public:
  bool IsWinOnCollectables = false;
  // The items not yet taken.
  std::vector<engine::Ref<engine::SceneObject>> AllCollectables;
  float WinPanelDelay = 1.5f;
  // Absent when left out of the content; an authored empty text still prompts.
  std::optional<std::string> MessageAtGetHalfCollectables;
  std::optional<std::string> MessageAtGetAllCollectables;
  // The size of the set, taken on the first frame.
  int TotalCollectables = 0;

  void Start() override;
  // Takes `collectable` out of the set `delay` seconds of game time later.
  engine::Routine RemoveCollectable(engine::Ref<Collectable> collectable, float delay);

 private:
  // Drops the item's entry; false when the set no longer held it.
  bool Take(const engine::SceneObject& item);
  void Prompt(int left);
  void Win();
};
