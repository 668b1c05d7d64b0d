#pragma once
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"

namespace engine {
class Image;
class Text;
class TweenAnimation;
}  // namespace engine

// The countdown to the next interstitial advert, shown during play: minutes and
// seconds, a draining fill, an optional percentage and an alarm in the last 10 s. At
// zero the advert is due ("Show Interstitial AD" in the log) and the next period starts,
// unless a blocking panel is open: then it is put off by 20 s. It counts game time and
// only while the device reaches a network.
class AutoAdController : public engine::Component {
 public:
  float AdSpawnTime = 120;
  float TotalSpawnTime = 0;
  bool IsTimerStart = false;
  bool IsAlarmStart = false;
  bool IsShowPercentage = false;
  engine::Ref<engine::Image> AdFiller;
  engine::Ref<engine::Text> TimerText;
  engine::Ref<engine::Text> FillPercentageText;
  engine::Ref<engine::Image> AlarmBG;
  engine::Ref<engine::SceneObject> AutoAdPanel;
  std::vector<engine::Ref<engine::SceneObject>> IgnorePanels;

  void Start() override;
  void Update() override;

  // Starts a countdown period from the time left.
  void Initialize();
  // Back to the full period, and counting.
  void Reset();
  void UpdateLevelTimer(float totalSeconds);
  void FillBar();
  static bool IsInternetAvailable();

 private:
  bool AnyIgnorePanelOpen() const;
  // The alarm's animations on AlarmBG: those with the ids "Fade" and "ScaleUp".
  std::vector<engine::TweenAnimation*> AlarmAnimations() const;
};
