#include "economy/collectable_controller.h"

#include <algorithm>

#include "economy/collectable.h"
#include "economy/collectable_host.h"
#include "engine/scene/world.h"

void CollectableController::Start() {
  TotalCollectables = static_cast<int>(AllCollectables.size());
}

engine::Routine CollectableController::RemoveCollectable(engine::Ref<Collectable> collectable,
                                                         float delay) {
  // The routine may belong to the item; the set can be gone by the time it resumes.
  engine::Ref<CollectableController> self(this);
  co_await engine::Wait::Seconds(delay);
  if (!self || !collectable) co_return;
  engine::SceneObject& item = collectable->gameObject();
  const bool counted = Take(item);
  item.world().Destroy(&item);
  // An item the set no longer held was counted already: its messages and the win
  // must not come twice.
  if (!counted) co_return;
  const int left = static_cast<int>(AllCollectables.size());
  Prompt(left);
  StartRoutine(CollectableHost::Get().FindTargetPath(0.2f));
  if (IsWinOnCollectables && left == 0) Win();
}

bool CollectableController::Take(const engine::SceneObject& item) {
  auto at = std::find_if(
      AllCollectables.begin(), AllCollectables.end(),
      [&](const engine::Ref<engine::SceneObject>& entry) { return entry.get() == &item; });
  if (at == AllCollectables.end()) return false;
  AllCollectables.erase(at);
  return true;
}

// At most one message: half the set wins over the whole of it (a set of one).
void CollectableController::Prompt(int left) {
  CollectableHost& host = CollectableHost::Get();
  if (left == TotalCollectables / 2 && MessageAtGetHalfCollectables)
    StartRoutine(host.ShowPrompt(*MessageAtGetHalfCollectables, false, true, 3));
  else if (left == 0 && MessageAtGetAllCollectables)
    StartRoutine(host.ShowPrompt(*MessageAtGetAllCollectables, false, true, 0));
}

void CollectableController::Win() {
  CollectableHost& host = CollectableHost::Get();
  if (host.IsCutSceneEnableAtLevelComplete())
    StartRoutine(host.ShowCutScene(1, 2));
  else
    StartRoutine(host.LevelComplete(WinPanelDelay));
}
