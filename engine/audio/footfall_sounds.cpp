/*
 * Compares the animator's place in its stride with the place seen on the last update, and plays a
 * step for each footfall passed in between. A change of state first plays the old gait's leave
 * clip, then starts the new stride afresh. Steps go round a small pool of audio sources made in
 * Awake, so nothing sounds before that has run.
 */
#include "engine/audio/footfall_sounds.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/base/content_error.h"
#include "engine/reflect/link_context.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {
std::shared_ptr<AudioClip> LoadClip(const std::string& path) {
  if (path.empty()) return nullptr;
  try {
    return AudioClip::Load(path);
  } catch (const ContentError& e) {
    throw FieldError(path + ": " + e.problem());
  }
}

// Did a footfall at `at` pass between the phases `from` (exclusive) and `to`
// (inclusive), the stride wrapping round at 1?
bool Passed(float at, float from, float to) {
  // From 0.9 to 0.1 the stride has wrapped, so footfalls at 0.95 and 0 both pass and one at 0.5
  // does not. With equal phases nothing passes, so a halted animation does not repeat its step.
  if (from <= to) return at > from && at <= to;
  return at > from || at <= to;
}

// A small lilt, so a run of steps is not one sample over and over.
constexpr float kPitches[] = {1.0f, 1.06f, 0.95f, 1.03f, 0.97f};
}  // namespace

std::string FootfallGait::clipPath() const {
  return clip ? clip->name : "";
}
void FootfallGait::SetClipPath(std::string path) {
  clip = LoadClip(path);
}
std::string FootfallGait::leaveClipPath() const {
  return leaveClip ? leaveClip->name : "";
}
void FootfallGait::SetLeaveClipPath(std::string path) {
  leaveClip = LoadClip(path);
}

void FootfallSounds::Awake() {
  if (!animator) animator = gameObject().GetComponent<Animator>();
  sources_.clear();
  // With `voices` at 0 or less the pool stays empty and Step does nothing.
  for (int i = 0; i < voices; ++i) {
    auto* source = gameObject().AddComponent<AudioSource>();
    source->playOnAwake = false;
    source->spatialBlend = 1;
    source->minDistance = minDistance;
    sources_.push_back(source);
  }
}

const FootfallGait* FootfallSounds::GaitOf(const std::string& state) const {
  for (const FootfallGait& gait : gaits)
    if (gait.state == state) return &gait;
  return nullptr;
}

void FootfallSounds::Update() {
  if (!animator) return;
  const std::string& state = animator->state;
  const FootfallGait* gait = GaitOf(state);
  if (state != state_) {
    // Looks up the state being left, so it must run before state_ is overwritten.
    if (const FootfallGait* left = GaitOf(state_); left && left->leaveClip)
      Step(left->leaveClip, left->volume);
    state_ = state;
    phase_ = -1;  // a footfall at 0 sounds on the state's first frame
  }
  if (!gait) return;
  // A state time of 1.3 at 2 strides a second is 2.6 strides, so phase 0.6.
  float phase = std::fmod(animator->stateTime() * gait->strideRate, 1.0f);
  // fmod keeps the sign of its input; a negative time is brought back into the 0 to 1 range.
  if (phase < 0) phase += 1;
  for (float at : gait->footfalls)
    if (phase_ < 0 ? at <= phase : Passed(at, phase_, phase)) Step(gait->clip, gait->volume);
  phase_ = phase;
}

void FootfallSounds::Step(const std::shared_ptr<AudioClip>& clip, float volume) {
  if (!clip || sources_.empty()) return;
  // Takes the next source in turn even if it is still sounding, which restarts it. With 3 voices
  // and 5 pitches the same pairing comes back after 15 steps.
  AudioSource* source = sources_[next_++ % sources_.size()];
  source->SetClip(clip);
  source->volume = volume;
  source->pitch = kPitches[steps_++ % std::size(kPitches)];
  source->Play();
}

}  // namespace engine
