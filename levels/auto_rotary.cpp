/*
 * Adds a turn scaled by frame time on the right of the local rotation, so the speed does not
 * depend on the frame rate.
 */
#include "levels/auto_rotary.h"

#include "engine/base/time.h"
#include "engine/scene/transform.h"

void AutoRotary::Update() {
  engine::Transform& t = transform();
  t.SetLocalRotation(t.localRotation() * engine::Euler(vector * engine::Time::deltaTime()));
}
