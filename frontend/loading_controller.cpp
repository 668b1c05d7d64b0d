/*
 * Paces the loading screen through two routines that write the same bar and label. One chases the
 * progress of a real scene load frame by frame; the other gives the bar to a tween and returns.
 * Start may run the real load itself, otherwise a caller has to start the routine it gets back.
 */
#include "frontend/loading_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/base/time.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {
// A held-back load reports at most this much until its activation is allowed.
constexpr float kHeldProgress = 0.9f;
constexpr float kBarPerSecond = 0.5f;
constexpr float kHoldAtFull = 1;
}  // namespace

std::string PercentageText(float fill) {
  // A fill of 0.456 becomes 45.6 and shows as "46%".
  return std::to_string(std::lround(fill * 100.0f)) + "%";
}

void LoadingController::Awake() {
  CirlceLoadingPanel->SetActive(IsCircleLoadingEnable);
  BarLoadingPanel->SetActive(!IsCircleLoadingEnable);
}

void LoadingController::Start() {
  if (IsSceneLoader) StartRoutine(LoadYourAsyncScene(SceneIndex, WaiteToLoadScene));
}

void LoadingController::Show(float fill) {
  LoadingSlider->SetFillAmount(fill);
  LoadingPercentageText->SetText(PercentageText(fill));
}

engine::Routine LoadingController::LoadYourAsyncScene(int SceneToLoad, float waite) {
  Show(0);
  co_await engine::Wait::RealSeconds(waite);
  auto load = engine::SceneManager::Get().LoadSceneAsync(SceneToLoad);
  // Activation is held back at once, so a quick load cannot replace this screen while the bar is
  // still climbing.
  load->SetAllowSceneActivation(false);
  float shown = 0;
  while (!load->isDone()) {
    // Rescales held progress to the full bar: 0.45 of 0.9 gives a target of 0.5.
    const float target = std::clamp(load->progress() / kHeldProgress, 0.0f, 1.0f);
    while (shown < target) {
      // A frame of 0.02 seconds adds 0.01. The last step may pass the target slightly, and
      // progress is read again only after the bar catches up.
      shown += engine::Time::deltaTime() * kBarPerSecond;
      Show(shown);
      co_await engine::Wait::Frame();
    }
    if (load->progress() >= kHeldProgress) {
      LoadingSlider->SetFillAmount(100);  // the bar keeps its fill within 0..1
      LoadingPercentageText->SetText("100%");
      co_await engine::Wait::Seconds(kHoldAtFull);
      load->SetAllowSceneActivation(true);
    }
    co_await engine::Wait::Frame();
  }
}

engine::Routine LoadingController::FakeLoad(float Waite, std::function<void(bool)> callback) {
  Show(0);
  co_await engine::Wait::RealSeconds(0);
  // The tween's lambdas outlive this routine, so they capture copies of the references.
  engine::Ref<engine::Image> bar = LoadingSlider;
  engine::Ref<engine::Text> label = LoadingPercentageText;
  engine::Tweens::To(
      bar.get(), [bar] { return bar->fillAmount(); }, [bar](float v) { bar->SetFillAmount(v); }, 1,
      Waite)
      .SetEase(engine::Ease::Linear)
      .SetUpdate(true)
      .OnUpdate([bar, label] { label->SetText(PercentageText(bar->fillAmount())); })
      .OnComplete([callback] { callback(true); });
}
