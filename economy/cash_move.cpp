/*
 * Restarts the piece's flight on each enable: it jumps to its start, then one tween carries it to
 * the HUD's target and, on completion, pulses the target and deactivates the piece.
 */
#include "economy/cash_move.h"

#include "economy/cash_hud.h"
#include "engine/base/random.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

void CashMove::OnEnable() {
  transform().SetPosition(startingPosition);
  engine::Ref<engine::SceneObject> target = CashHud::Get().cashTarget();
  engine::Ref<engine::SceneObject> piece(&gameObject());
  // The flight lasts between 0.35 and 0.55 s, so pieces enabled together do not all land at once.
  const float flight = engine::Random::Range(0.2f, 0.4f) + 0.15f;
  engine::Tweens::Move(transform(), target->transform().position(), flight)
      .SetEase(engine::Ease::InSine)
      .OnComplete([target, piece] {
        // Either object may be gone when the tween ends, so each is tested on its own.
        if (target) {
          target->transform().SetLocalScale(engine::Vec3(1.25f));
          engine::Tweens::Scale(target->transform(), engine::Vec3(1.0f), 0.5f);
        }
        if (piece) piece->SetActive(false);
      });
  transform().SetLocalScale(engine::Vec3(1.3f));
  engine::Tweens::Scale(transform(), engine::Vec3(1.1f), 0.2f);
}
