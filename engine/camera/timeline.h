#pragma once
#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/event.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {

class SceneObject;

// A pose of a track's object at a time: local position and rotation.
struct TimelineKey {
  float time = 0;
  Vec3 position{0.0f};
  Quat rotation{1, 0, 0, 0};
};

// Keyed poses of one object (a character or a camera rig of the cut scene); between
// keys the pose moves linearly, before the first and after the last it holds.
struct TimelineTrack {
  Ref<SceneObject> target;
  std::vector<TimelineKey> keys;
};

// An authored event fired once per play when the time reaches `time`.
struct TimelineMarker {
  float time = 0;
  Event onReached;
};

// A cut scene's script in game time: tracks pose objects, markers fire events (story
// beats) in time order, each once per play, and when the time reaches `duration`
// (0: the last key or marker) the timeline stops and fires `onEnd`.
class Timeline : public Component {
 public:
  std::vector<TimelineTrack> tracks;
  std::vector<TimelineMarker> markers;
  Event onEnd;
  float duration = 0;
  bool playOnEnable = true;

  // From the start: poses at time 0 at once, markers re-armed.
  void Play();
  void Stop();
  float time() const { return time_; }
  bool isPlaying() const { return playing_; }
  float length() const;

  void OnEnable() override;
  void Update() override;

 private:
  void Pose(float t);
  // False once the timeline is no longer live (an event turned it off).
  bool FireMarkersUpTo(float t);

  std::vector<size_t> markerOrder_;
  size_t nextMarker_ = 0;
  float time_ = 0;
  bool playing_ = false;
};

}  // namespace engine
