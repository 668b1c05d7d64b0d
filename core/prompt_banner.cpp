/*
 * Shows or hides a banner through a routine that waits out the delay and then hands over to
 * tweens. The routine ends before they do, so their callbacks hold their own copies of the
 * references, message and style.
 */
#include "core/prompt_banner.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"

namespace {
constexpr float kShownY = 0;
constexpr float kHiddenY = -500;

// The banner is switched off and its text cleared only once the half-second slide has ended.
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

void Reveal(engine::SceneObject& banner, engine::Text& label, const PromptStyle& style,
            const std::string& message) {
  if (style.activateFirst) banner.SetActive(true);
  label.SetText(message);
  if (!style.activateFirst) banner.SetActive(true);
}
}  // namespace

engine::Routine ShowPromptBanner(engine::Ref<engine::SceneObject> banner, PromptStyle style,
                                 std::string message, bool IsShowORHidePermanent,
                                 bool IsShowAndHide, float delay) {
  engine::Ref<engine::Text> label =
      banner->transform().GetChild(1)->gameObject().GetComponent<engine::Text>();
  if (style.clearAtStart) label->SetText("");
  co_await engine::Wait::Seconds(delay);
  // Both flags set, or neither, means hide.
  const bool showAndHide = !IsShowORHidePermanent && IsShowAndHide;
  const bool showAndStay = IsShowORHidePermanent && !IsShowAndHide;
  if (!showAndHide && !showAndStay) {
    SlideOut(banner, label, 0);
    co_return;
  }
  engine::Tweens::MoveY(banner->transform(), kShownY, 0.01f)
      .SetEase(engine::Ease::InQuad)
      .OnComplete([banner, label, message, showAndHide, style] {
        Reveal(*banner, *label, style, message);
        // The stay is counted from the reveal: with a delay of 2 and showSeconds of 10, the banner
        // starts to leave at about 12 seconds.
        if (showAndHide) SlideOut(banner, label, style.showSeconds);
      });
}
