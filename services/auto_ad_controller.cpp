#include "services/auto_ad_controller.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/global_audio_player.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/platform/network.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "services/number_format.h"

namespace {
constexpr float kAlarmSeconds = 10.0f;
constexpr float kPutOffSeconds = 20.0f;
constexpr float kFillSeconds = 0.1f;

std::string Percent(float share) {
  return DefaultNumberText(share * 100.0f) + " %";
}
}  // namespace

void AutoAdController::Start() {
  TotalSpawnTime = AdSpawnTime;
}

void AutoAdController::Update() {
  if (!IsTimerStart || !IsInternetAvailable()) return;
  AdSpawnTime -= engine::Time::deltaTime();
  UpdateLevelTimer(AdSpawnTime);
}

void AutoAdController::Initialize() {
  if (IsShowPercentage) FillPercentageText->gameObject().SetActive(true);
  IsAlarmStart = false;
  for (engine::TweenAnimation* animation : AlarmAnimations()) animation->Pause();
  AlarmBG->transform().SetLocalScale(engine::Vec3(1.0f));
  // The timer label, not the percentage: it reads "100 %" until the first counting frame.
  TimerText->SetText(Percent(AdSpawnTime / TotalSpawnTime));
  AdFiller->SetFillAmount(1.0f);
  IsTimerStart = true;
  AutoAdPanel->SetActive(true);
}

void AutoAdController::Reset() {
  IsTimerStart = false;
  AdSpawnTime = TotalSpawnTime;
  Initialize();
}

// Seconds round half to even (the default rounding mode), and a rounded 60 carries
// into the minutes. The last frame of a period can overshoot below zero; it reads 0:00.
void AutoAdController::UpdateLevelTimer(float totalSeconds) {
  const float shown = std::max(totalSeconds, 0.0f);
  int minutes = static_cast<int>(std::floor(shown / 60.0f));
  int seconds = static_cast<int>(std::nearbyint(std::fmod(shown, 60.0f)));
  if (seconds == 60) {
    seconds = 0;
    ++minutes;
  }
  char label[32];
  std::snprintf(label, sizeof label, "%d:%02d", minutes, seconds);
  TimerText->SetText(label);
  if (AdSpawnTime <= kAlarmSeconds && !IsAlarmStart) {
    for (engine::TweenAnimation* animation : AlarmAnimations()) animation->Restart();
    IsAlarmStart = true;
    GlobalAudioPlayer::Play("Alarm");  // heard as well as seen
  }
  FillBar();
}

// Like the timer, the share shows no overshoot below zero on the period's last frame.
void AutoAdController::FillBar() {
  const float share = AdSpawnTime / TotalSpawnTime;
  const float shown = std::max(share, 0.0f);
  FillPercentageText->SetText(std::to_string(std::lround(shown * 100.0f)) + " %");
  engine::TweenFillAmount(*AdFiller, shown, kFillSeconds).SetEase(engine::Ease::Linear);
  if (share * 100.0f > 0) return;
  if (AnyIgnorePanelOpen()) {
    // Put off; the alarm stays on, as it was started in this period.
    AdSpawnTime = kPutOffSeconds;
    return;
  }
  IsTimerStart = false;
  AdSpawnTime = TotalSpawnTime;
  Initialize();
  engine::Log::Info("Show Interstitial AD");
}

bool AutoAdController::IsInternetAvailable() {
  return engine::Network::reachability() != engine::NetworkReachability::NotReachable;
}

bool AutoAdController::AnyIgnorePanelOpen() const {
  return std::any_of(
      IgnorePanels.begin(), IgnorePanels.end(),
      [](const engine::Ref<engine::SceneObject>& panel) { return panel && panel->activeSelf(); });
}

std::vector<engine::TweenAnimation*> AutoAdController::AlarmAnimations() const {
  std::vector<engine::TweenAnimation*> found;
  for (const auto& component : AlarmBG->gameObject().components())
    if (auto* animation = dynamic_cast<engine::TweenAnimation*>(component.get()))
      if (animation->id == "Fade" || animation->id == "ScaleUp") found.push_back(animation);
  return found;
}
