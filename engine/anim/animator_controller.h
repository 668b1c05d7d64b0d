#pragma once
#include <string>
#include <vector>

#include "engine/anim/part_motion.h"
#include "engine/reflect/asset.h"

namespace engine {

struct AnimatorParameter {
  std::string name;
  bool value = false;
};

// A state plays while every condition holds (a state without conditions always may).
struct AnimatorState {
  std::string name;
  std::vector<AnimatorParameter> when;
  std::vector<PartMotion> motions;
};

// An animation set as a content asset: bool parameters with their start values, and
// states in priority order, each a procedural clip. The first state whose conditions
// hold plays; a change of state cross-fades over `blendTime` seconds.
class AnimatorController : public Asset {
 public:
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  float blendTime = 0.15f;

  // The index of the state to play for `values`, or -1 if none may.
  int Choose(const std::vector<AnimatorParameter>& values) const;
};

}  // namespace engine
