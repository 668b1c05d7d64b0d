/*
 * Redraws the beam from its object's current pose each frame, so it follows the object.
 * DisablePrepare only records the widths and starts the clock; Update does the narrowing, so the
 * object must outlive the fade. Sparks stop at once.
 */
#include "levels/laser_beam.h"

#include <algorithm>

#include "engine/base/time.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_burst.h"
#include "engine/scene/scene_object.h"

void LaserBeam::Update() {
  auto* line = gameObject().GetComponent<engine::LineRenderer>();
  if (!line) return;
  const engine::Transform& from = gameObject().transform();
  line->useWorldSpace = true;
  line->SetPositionCount(2);
  line->SetPosition(0, from.position());
  line->SetPosition(1, from.position() + from.forward() * MaxLength);
  if (!fading_) return;
  fadeLeft_ = std::max(fadeLeft_ - engine::Time::deltaTime(), 0.0f);
  // With FadeTime 0.3 and 0.15 s left the share is 0.5, half the starting width. A zero FadeTime
  // gives 0 without dividing.
  const float share = FadeTime > 0 ? fadeLeft_ / FadeTime : 0.0f;
  line->startWidth = startWidth_ * share;
  line->endWidth = endWidth_ * share;
}

void LaserBeam::DisablePrepare() {
  // A second call must not restart the fade or take already narrowed widths as the starting ones.
  if (fading_) return;
  fading_ = true;
  fadeLeft_ = FadeTime;
  if (auto* line = gameObject().GetComponent<engine::LineRenderer>()) {
    startWidth_ = line->startWidth;
    endWidth_ = line->endWidth;
  }
}

void LaserSparks::DisablePrepare() {
  for (engine::ParticleBurst* sparks :
       gameObject().GetComponentsInChildren<engine::ParticleBurst>(true))
    sparks->Stop();
}
