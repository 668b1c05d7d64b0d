// The prompt banner: a one-line message that slides in, and in the usual mode slides
// out again ten seconds later. Its label is child 1 of the banner.
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "gameplay/game_manager.h"
#include "gameplay/ui_manager.h"

namespace {
constexpr float kShownY = 0;
constexpr float kHiddenY = -500;

void SlideOut(engine::Ref<engine::SceneObject> banner, engine::Ref<engine::Text> label,
              float delay) {
  engine::Tweens::MoveY(banner->transform(), kHiddenY, 0.5f)
      .SetEase(engine::Ease::InQuad)
      .SetDelay(delay)
      .OnComplete([banner, label] {
        banner->SetActive(false);
        label->SetText("");
      });
}
}  // namespace

engine::Routine GameManager::ShowPrompt(std::string message, bool IsShowORHidePermanent,
                                        bool IsShowAndHide, float delay) {
  engine::Ref<engine::SceneObject> banner = uiManager->PromptMessage;
  engine::Ref<engine::Text> label =
      banner->transform().GetChild(1)->gameObject().GetComponent<engine::Text>();
  label->SetText("");
  co_await engine::Wait::Seconds(delay);
  const bool showAndHide = !IsShowORHidePermanent && IsShowAndHide;
  const bool showAndStay = IsShowORHidePermanent && !IsShowAndHide;
  if (!showAndHide && !showAndStay) {
    SlideOut(banner, label, 0);
    co_return;
  }
  engine::Tweens::MoveY(banner->transform(), kShownY, 0.01f)
      .SetEase(engine::Ease::InQuad)
      .OnComplete([banner, label, message, showAndHide] {
        label->SetText(message);
        banner->SetActive(true);
        if (showAndHide) SlideOut(banner, label, 10);
      });
}
