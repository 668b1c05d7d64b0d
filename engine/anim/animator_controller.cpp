#include "engine/anim/animator_controller.h"

#include <algorithm>

namespace engine {
namespace {
bool Holds(const AnimatorParameter& condition, const std::vector<AnimatorParameter>& values) {
  auto it = std::find_if(values.begin(), values.end(),
                         [&](const AnimatorParameter& p) { return p.name == condition.name; });
  return it != values.end() && it->value == condition.value;
}
}  // namespace

float AnimatorState::Rate(float groundSpeed) const {
  return referenceSpeed > 0 ? groundSpeed / referenceSpeed : 1.0f;
}

int AnimatorController::Choose(const std::vector<AnimatorParameter>& values,
                               float groundSpeed) const {
  for (size_t i = 0; i < states.size(); ++i) {
    const AnimatorState& s = states[i];
    if (groundSpeed >= s.minSpeed &&
        std::all_of(s.when.begin(), s.when.end(), [&](auto& c) { return Holds(c, values); }))
      return static_cast<int>(i);
  }
  return -1;
}

}  // namespace engine
