// The level map: one button per level, the children of LevelsParent in order. Levels
// 0 to the stored TotalCompletedLevels are open; the newest open one pulses.
#include "core/save_data_manager.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "frontend/loading_controller.h"
#include "frontend/main_menue_manager.h"
#include "frontend/ui_manager_main_menue.h"

namespace {
constexpr int kGameplayScene = 2;
constexpr float kWaitBeforeLoad = 3;
constexpr float kPulseLow = 0.9f;
constexpr float kPulseSeconds = 0.5f;
}  // namespace

void MainMenueManager::AssignLevels() {
  const engine::Transform& parent = LevelsParent->transform();
  for (int i = 0; i < parent.childCount(); ++i) {
    engine::SceneObject& button = parent.GetChild(i)->gameObject();
    // The level number is the button's place in this list, so it equals the child index when the
    // list starts empty.
    AllLevelButtons.emplace_back(&button);
    LayOutLevelButton(button, static_cast<int>(AllLevelButtons.size()) - 1);
  }
}

// The number label is child 0 and the lock child 1, taken by position.
void MainMenueManager::LayOutLevelButton(engine::SceneObject& button, int level) {
  // The listener holds a Ref instead of a bare `this`, so a click after the menu is gone does
  // nothing.
  engine::Ref<MainMenueManager> self(this);
  button.RequiredComponent<engine::Button>("(a level button) needs a Button")
      .onClick.AddListener([self, level] {
        if (self) self->LevelClicked(level);
      });
  engine::Transform& at = button.transform();
  if (engine::Transform* number = at.GetChild(0))
    if (auto* label = number->gameObject().GetComponent<engine::Text>())
      label->SetText("Level " + std::to_string(level + 1));
  // With 3 completed levels, buttons 0 to 3 lose their lock and button 3, labelled "Level 4",
  // pulses.
  const int newest = SaveDataManager::TotalCompletedLevels();
  if (newest >= level)
    if (engine::Transform* lock = at.GetChild(1)) lock->gameObject().SetActive(false);
  if (level == newest) {
    // The scale starts at the low end, so the endless yoyo swings between 0.9 and 1.
    at.SetLocalScale(engine::Vec3(kPulseLow));
    engine::Tweens::Scale(at, 1.0f, kPulseSeconds)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
  }
}

void MainMenueManager::LevelClicked(int levelNo) {
  // Locked buttons get a click listener too, so the lock is enforced here, against the count
  // stored at the time of the click.
  if (SaveDataManager::TotalCompletedLevels() < levelNo) {
    engine::Log::Info("Level Locked");
    return;
  }
  engine::Log::Info("Level Clicked");
  // The chosen level is stored before the load starts, so it is already set when the gameplay
  // scene arrives.
  SaveDataManager::CurrentLevel = levelNo;
  uIManagerMainMenue->LoadingPanel->SetActive(true);
  // The routine is started on this menu component, although the loading controller supplies it and
  // its bar.
  StartRoutine(loadingController->LoadYourAsyncScene(kGameplayScene, kWaitBeforeLoad));
}
