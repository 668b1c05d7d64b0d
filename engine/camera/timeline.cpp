/*
 * Plays keyed poses and timed events. Play sorts the keys, works out the marker order and poses
 * time 0; each Update then advances the clock, poses the tracks, fires the markers now due and
 * finally ends the run. Pose lookup and length() both rely on the sorting done in Play.
 */
#include "engine/camera/timeline.h"

#include <algorithm>
#include <numeric>

#include "engine/base/time.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {
void PoseTrack(const TimelineTrack& track, float t) {
  SceneObject* target = track.target.get();
  if (!target || track.keys.empty()) return;
  const auto& keys = track.keys;
  // Finds the first key strictly later than t. With keys at 0, 2 and 4, t = 3 blends keys 2 and 4
  // with w = 0.5; among keys sharing a time, the last one counts.
  auto after = std::upper_bound(keys.begin(), keys.end(), t,
                                [](float time, const TimelineKey& k) { return time < k.time; });
  Transform& tf = target->transform();
  if (after == keys.begin() || after == keys.end()) {
    const TimelineKey& k = after == keys.begin() ? keys.front() : keys.back();
    tf.SetLocalPosition(k.position);
    tf.SetLocalRotation(k.rotation);
    return;
  }
  const TimelineKey& a = *(after - 1);
  const TimelineKey& b = *after;
  const float span = b.time - a.time;
  const float w = span > 0 ? (t - a.time) / span : 1.0f;
  tf.SetLocalPosition(glm::mix(a.position, b.position, w));
  tf.SetLocalRotation(glm::slerp(a.rotation, b.rotation, w));
}
}  // namespace

float Timeline::length() const {
  // A positive duration wins even when shorter than the content: with 3, a marker at 5 is never
  // reached.
  if (duration > 0) return duration;
  float last = 0;
  for (const TimelineTrack& track : tracks)
    if (!track.keys.empty()) last = std::max(last, track.keys.back().time);
  for (const TimelineMarker& m : markers) last = std::max(last, m.time);
  return last;
}

void Timeline::Play() {
  for (TimelineTrack& track : tracks)
    std::stable_sort(track.keys.begin(), track.keys.end(),
                     [](const TimelineKey& a, const TimelineKey& b) { return a.time < b.time; });
  // Sorts indices and leaves `markers` in authored order: times 5, 1, 3 give 1, 2, 0.
  markerOrder_.resize(markers.size());
  std::iota(markerOrder_.begin(), markerOrder_.end(), size_t{0});
  std::stable_sort(markerOrder_.begin(), markerOrder_.end(),
                   [&](size_t a, size_t b) { return markers[a].time < markers[b].time; });
  nextMarker_ = 0;
  time_ = 0;
  playing_ = true;
  Pose(0);
}

void Timeline::Stop() {
  playing_ = false;
}

void Timeline::OnEnable() {
  if (playOnEnable) Play();
}

void Timeline::Update() {
  if (!playing_) return;
  const float end = length();
  time_ = std::min(time_ + Time::deltaTime(), end);
  Pose(time_);
  // An event may have disabled, stopped or restarted the timeline, so its state is read again
  // before ending.
  if (!FireMarkersUpTo(time_) || !playing_ || time_ < end) return;
  // Cleared before the event, so a handler that calls Play keeps its new run.
  playing_ = false;
  onEnd.Invoke();
}

void Timeline::Pose(float t) {
  for (const TimelineTrack& track : tracks) PoseTrack(track, t);
}

bool Timeline::FireMarkersUpTo(float t) {
  while (nextMarker_ < markerOrder_.size() && markers[markerOrder_[nextMarker_]].time <= t) {
    const size_t index = markerOrder_[nextMarker_++];
    markers[index].onReached.Invoke();
    if (!isActiveAndEnabled()) return false;
  }
  return true;
}

}  // namespace engine
