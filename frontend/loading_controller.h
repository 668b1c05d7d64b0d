#pragma once
// The loading screen: a bar and a percentage label that follow a background scene load,
// smoothed so the bar climbs at half its length per second and holds at 100% for a
// second before the new scene may replace the old one; and a fake bar that fills in a
// fixed real time and then reports back. In the first scene it loads the main menu by
// itself; in the main menu the menu drives it.
#include <functional>
#include <string>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The bar's fill (0..1, a little above 1 while smoothing) as the label shows it: a
// whole percentage, halves away from zero, then "%".
std::string PercentageText(float fill);

class LoadingController : public engine::Component {
 public:
  bool IsCircleLoadingEnable = false;
  bool IsSceneLoader = true;
  engine::Ref<engine::SceneObject> CirlceLoadingPanel;
  engine::Ref<engine::SceneObject> BarLoadingPanel;
  float WaiteToLoadScene = 10;
  int SceneIndex = 1;
  engine::Ref<engine::Image> LoadingSlider;
  engine::Ref<engine::Text> LoadingPercentageText;

  // Shows the chosen indicator.
  void Awake() override;
  // The first scene's own load of SceneIndex.
  void Start() override;

  // Real seconds of `waite`, then `SceneToLoad` loads behind the bar and replaces the
  // current scene. Unstarted: the caller's component owns it.
  engine::Routine LoadYourAsyncScene(int SceneToLoad, float waite);
  // The bar fills in `Waite` real seconds; then `callback` gets true, once.
  engine::Routine FakeLoad(float Waite, std::function<void(bool)> callback);

 private:
  void Show(float fill);
};
