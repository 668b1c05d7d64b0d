/*
 * Schedules the destruction in Start, using the LifeTime set by then.
 */
#include "core/time_to_live.h"

#include "engine/scene/world.h"

void TimeToLive::Start() {
  gameObject().world().Destroy(&gameObject(), LifeTime);
}
