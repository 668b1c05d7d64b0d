/*
 * Stats live in a plain list searched by name, and the first match wins. Modify adds to the
 * current value and passes the sum to SetValue, which clamps it, stores it and then fires the
 * event.
 */
#include "engine/anim/stats.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"

namespace engine {

Stat* Stats::Find(const std::string& name) {
  for (Stat& s : stats)
    if (s.name == name) return &s;
  return nullptr;
}

float Stats::Value(const std::string& name) const {
  for (const Stat& s : stats)
    if (s.name == name) return s.value;
  return 0;
}

bool Stats::SetValue(const std::string& name, float value) {
  Stat* stat = Find(name);
  if (!stat) {
    Log::Warning("stats of " + gameObject().Path() + " have no stat " + name);
    return false;
  }
  const float clamped = std::clamp(value, 0.0f, std::max(stat->maxValue, 0.0f));
  // A result equal to the old value succeeds without an event: adding 10 at 100 of 100 clamps back
  // to 100.
  if (clamped == stat->value) return true;
  stat->value = clamped;
  stat->onValueChanged.Invoke(clamped);
  return true;
}

bool Stats::Modify(const std::string& name, float delta) {
  const Stat* stat = Find(name);
  return SetValue(name, (stat ? stat->value : 0) + delta);
}

}  // namespace engine
