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

// A state plays while every condition holds (a state without conditions always may)
// and the character moves over the ground at `minSpeed` m/s or more. With a
// `referenceSpeed` its clip is authored for that ground speed and plays faster or
// slower with the speed, so the feet keep pace with the ground; without one (0) it
// plays at its own rate.
struct AnimatorState {
  std::string name;
  std::vector<AnimatorParameter> when;
  std::vector<PartMotion> motions;
  float minSpeed = 0;
  float referenceSpeed = 0;

  // How fast the clip's time runs at `groundSpeed`, 1 being as authored.
  float Rate(float groundSpeed) const;
};

// An animation set as a content asset: bool parameters with their start values, and
// states in priority order, each a procedural clip. The first state that may play
// plays; a change of state cross-fades over `blendTime` seconds. When the character
// is put somewhere else at once (mounting, dismounting), its parts glide from where
// they were drawn to their pose over `glideTime` seconds, rising `glideLift` metres
// on the way.
class AnimatorController : public Asset {
 public:
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  float blendTime = 0.15f;
  float glideTime = 0.35f;
  float glideLift = 0;
};

}  // namespace engine
