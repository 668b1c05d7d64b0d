#pragma once
#include <string>
#include <vector>

#include "engine/reflect/event.h"
#include "engine/scene/component.h"

namespace engine {

// A named value between 0 and `maxValue` ("Health"); `onValueChanged` fires with the
// new value whenever it changes.
struct Stat {
  std::string name;
  float value = 100.0f;
  float maxValue = 100.0f;
  EventOf<float> onValueChanged;
};

// A change to one stat, for content bindings: {"stat": "Health", "value": -10}.
struct StatChange {
  std::string stat;
  float value = 0;
};

// The stats of a character.
class Stats : public Component {
 public:
  std::vector<Stat> stats;

  Stat* Find(const std::string& name);
  // 0 for a stat the character does not have.
  float Value(const std::string& name) const;
  // Clamped to 0..maxValue; false for an unknown stat (a warning is logged).
  bool SetValue(const std::string& name, float value);
  bool Modify(const std::string& name, float delta);
  void SetStat(StatChange change) { SetValue(change.stat, change.value); }
  void ModifyStat(StatChange change) { Modify(change.stat, change.value); }
};

}  // namespace engine
