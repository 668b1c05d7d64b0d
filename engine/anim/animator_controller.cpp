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

int AnimatorController::Choose(const std::vector<AnimatorParameter>& values) const {
  for (size_t i = 0; i < states.size(); ++i) {
    const auto& when = states[i].when;
    if (std::all_of(when.begin(), when.end(), [&](auto& c) { return Holds(c, values); }))
      return static_cast<int>(i);
  }
  return -1;
}

}  // namespace engine
