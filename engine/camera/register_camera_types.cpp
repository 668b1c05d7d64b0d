/*
 * Describes the camera, rig and timeline types to the reflection layer, tying each type name and
 * field name to C++ members. Content refers to these names as text: Builder::Link looks a field up
 * by its name and sets the component through it, so renaming an entry here breaks the content that
 * uses it. CheckedField entries also pass a function that judges the value's range, and Op entries
 * name methods. Runtime state, such as a rig's travel history or a timeline's current time, is not
 * listed.
 */
#include "engine/camera/register_camera_types.h"

#include <string>

#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/orbit_rig.h"
#include "engine/camera/timeline.h"
#include "engine/physics/world_bound.h"
#include "engine/reflect/type_builder.h"

namespace engine {
namespace {
// Smoothing and waiting times of a rig: none to a long, slow drift.
std::string SecondsFault(float seconds) {
  // Zero is a working value: DampFactor then returns 1 and the goal is reached in one step, and a
  // followDelay of 0 makes the rig use its newest travel entry.
  return RangeFault(seconds, 0.0, 10.0, "s");
}

// The pitch limits carry no check because ClampPitch sorts them itself: minPitch 70 with maxPitch
// -10 still gives -10 to 70.
void RegisterOrbitRig() {
  TypeBuilder<OrbitRig>("OrbitRig")
      .Base<CameraRig>()
      .Field("radius", &OrbitRig::radius)
      .Field("yaw", &OrbitRig::yaw)
      .Field("pitch", &OrbitRig::pitch)
      .Field("minPitch", &OrbitRig::minPitch)
      .Field("maxPitch", &OrbitRig::maxPitch)
      .Field("degreesPerPixel", &OrbitRig::degreesPerPixel)
      .Field("lookStickSpeed", &OrbitRig::lookStickSpeed)
      .CheckedField("followDelay", &OrbitRig::followDelay, SecondsFault)
      .CheckedField("headingSmoothTime", &OrbitRig::headingSmoothTime, SecondsFault)
      .CheckedField("followSmoothTime", &OrbitRig::followSmoothTime, SecondsFault)
      .CheckedField("mountedLookAtOffset", &OrbitRig::mountedLookAtOffset, CoordinateFault)
      .CheckedField("mountedRadius", &OrbitRig::mountedRadius, LengthFault)
      .CheckedField("collisionRadius", &OrbitRig::collisionRadius, LengthFault)
      .CheckedField("minDistance", &OrbitRig::minDistance, LengthFault)
      .CheckedField("pullOutSmoothTime", &OrbitRig::pullOutSmoothTime, SecondsFault)
      .Op("Drag", &OrbitRig::Drag);
}
}  // namespace

// Types held by others come first: TimelineKey before TimelineTrack, track and marker before
// Timeline, CameraRig before the OrbitRig that names it as its base.
void RegisterCameraTypes() {
  TypeBuilder<Lens>("Lens")
      .Field("fieldOfView", &Lens::fieldOfView)
      .Field("nearClipPlane", &Lens::nearClipPlane)
      .Field("farClipPlane", &Lens::farClipPlane);
  TypeBuilder<Camera>("Camera")
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane);
  TypeBuilder<CameraRig>("CameraRig")
      .Field("follow", &CameraRig::follow)
      .Field("lookAt", &CameraRig::lookAt)
      .Field("followOffset", &CameraRig::followOffset)
      .Field("offsetInTargetSpace", &CameraRig::offsetInTargetSpace)
      .Field("lookAtOffset", &CameraRig::lookAtOffset)
      .Field("lens", &CameraRig::lens)
      .Field("priority", &CameraRig::priority);
  RegisterOrbitRig();
  TypeBuilder<CameraBrain>("CameraBrain")
      .Field("blendTime", &CameraBrain::blendTime)
      .Field("liveRig", &CameraBrain::liveRig);
  TypeBuilder<TimelineKey>("TimelineKey")
      .Field("time", &TimelineKey::time)
      .Field("position", &TimelineKey::position)
      .Field("rotation", &TimelineKey::rotation);
  TypeBuilder<TimelineTrack>("TimelineTrack")
      .Field("target", &TimelineTrack::target)
      .Field("keys", &TimelineTrack::keys);
  TypeBuilder<TimelineMarker>("TimelineMarker")
      .Field("time", &TimelineMarker::time)
      .Field("onReached", &TimelineMarker::onReached);
  TypeBuilder<Timeline>("Timeline")
      .Field("tracks", &Timeline::tracks)
      .Field("markers", &Timeline::markers)
      .Field("onEnd", &Timeline::onEnd)
      .Field("duration", &Timeline::duration)
      .Field("playOnEnable", &Timeline::playOnEnable)
      .Op("Play", &Timeline::Play)
      .Op("Stop", &Timeline::Stop);
}

}  // namespace engine
