#pragma once
#include <string>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {

// Plays an animator controller on the parts of its object: each frame the controller's
// state for the current parameters and ground speed is chosen and its clip posed on
// the parts, relative to the pose they had when the controller was set. Disabled, the
// parts keep their pose.
class Animator : public Component {
 public:
  // The state playing now (written by the animator each frame).
  std::string state;

  AnimatorController* controller() const { return controller_.get(); }
  Ref<AnimatorController> controllerRef() const { return controller_; }
  // Swaps the controller: the parts go back to their rest pose and the parameters
  // start from the new controller's values.
  void SetController(Ref<AnimatorController> controller);

  // False for a parameter the controller does not have.
  bool SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  void SetParameter(AnimatorParameter parameter);
  const std::vector<AnimatorParameter>& parameters() const { return values_; }
  std::vector<AnimatorParameter> parameterValues() const { return values_; }
  void SetParameterValues(std::vector<AnimatorParameter> values);

  // How fast the character moves over the ground (m/s), set by its controller: it
  // picks the gait and the rate of the clip.
  void SetGroundSpeed(float metresPerSecond) { groundSpeed_ = metresPerSecond; }
  float groundSpeed() const { return groundSpeed_; }
  // Seconds into the playing state's clip, at the clip's rate.
  float stateTime() const { return stateTime_; }

  // The object has just been put somewhere else at once from the world pose `from`:
  // its parts are drawn where they were and glide to their pose over the controller's
  // glide time. The object itself stays where it was put.
  void GlideFrom(const Vec3& fromPosition, const Quat& fromRotation);
  bool gliding() const { return glideLeft_ > 0; }
  // The parts take their pose now (the object was put somewhere without a glide).
  void FinishGlide();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct Part {
    Ref<SceneObject> object;
    Vec3 restPosition{0.0f};
    Quat restRotation{1, 0, 0, 0};
    Vec3 move{0.0f};
    Quat turn{1, 0, 0, 0};
    Vec3 glidePosition{0.0f};  // the local pose the glide starts from
    Quat glideRotation{1, 0, 0, 0};
    Vec3 glideArc{0.0f};  // the rise on the way, at the glide's midpoint
  };
  void Bind();
  void Unbind();
  int PartIndex(const std::string& path);
  int ParameterIndex(const std::string& name) const;  // -1: no such parameter
  void Accumulate(int stateIndex, float t, float weight);
  // The index of the controller's state to play now, or -1 if none may.
  int FirstPlayable() const;
  void ChooseState();
  void Pose();

  Ref<AnimatorController> controller_;
  std::vector<AnimatorParameter> values_;
  std::vector<Part> parts_;
  std::vector<std::vector<int>> motionParts_;  // per state, per motion: index in parts_
  // Per state, per condition: the index in values_ of the parameter it names, or -1.
  std::vector<std::vector<int>> conditionSlots_;
  int current_ = -1, previous_ = -1;
  float stateTime_ = 0, previousTime_ = 0, fade_ = 1;  // clip times, at each clip's rate
  float groundSpeed_ = 0;
  float glideTime_ = 0, glideLeft_ = 0;
  bool bound_ = false;
};

}  // namespace engine
