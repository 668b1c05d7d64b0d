#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {

class Animator;
class AudioClip;
class AudioSource;

// The sound of one animator state: where in each stride a foot comes down. A state
// with a footfall at 0 sounds as soon as it starts (a jump), and `leaveClip` sounds
// when the state ends (the landing after it).
struct FootfallGait {
  std::string state;
  // Strides per second of the state's clip time.
  float strideRate = 1;
  // Each foot's moment in the stride, 0 to 1.
  std::vector<float> footfalls;
  std::shared_ptr<AudioClip> clip, leaveClip;
  float volume = 1;

  std::string clipPath() const;
  void SetClipPath(std::string path);
  std::string leaveClipPath() const;
  void SetLeaveClipPath(std::string path);
};

// Plays a step at every footfall of the gait the animator plays, in step with the
// legs: hooves at a walk, a trot or a gallop, boots on grass. Steps take `voices`
// audio sources of its own in turn (placed at the object, fading with distance), so
// a quick gallop's hooves ring over each other; each step is a little higher or lower
// than the last.
class FootfallSounds : public Component {
 public:
  Ref<Animator> animator;  // the object's own when not set
  std::vector<FootfallGait> gaits;
  int voices = 3;
  float minDistance = 3;

  void Awake() override;
  void Update() override;

 private:
  const FootfallGait* GaitOf(const std::string& state) const;
  void Step(const std::shared_ptr<AudioClip>& clip, float volume);

  std::vector<AudioSource*> sources_;
  std::string state_;
  float phase_ = 0;
  size_t next_ = 0, steps_ = 0;
};

}  // namespace engine
