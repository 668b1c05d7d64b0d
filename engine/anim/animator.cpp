/*
 * Picks a state from bool parameters and ground speed, then poses the object's parts procedurally.
 * Update binds the parts if needed, chooses the state, advances the clip times, sums the current
 * and fading clips into each part's move and turn, and Pose writes the result over the rest pose.
 * Binding caches part and parameter indices, so the controller's states must keep their layout
 * until Unbind. A glide is laid over this in Pose and starts from the parts' local poses at the
 * time of the call.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/scene/scene_object.h"

namespace engine {

void Animator::SetController(Ref<AnimatorController> controller) {
  // Unbinding first puts the old parts back at rest, so the next Bind does not record an animated
  // pose as the rest pose.
  Unbind();
  controller_ = std::move(controller);
  values_ = controller_ ? controller_->parameters : std::vector<AnimatorParameter>{};
  current_ = previous_ = -1;
  state.clear();
}

bool Animator::SetBool(const std::string& name, bool value) {
  const int index = ParameterIndex(name);
  if (index >= 0) values_[index].value = value;
  return index >= 0;
}

bool Animator::GetBool(const std::string& name) const {
  const int index = ParameterIndex(name);
  return index >= 0 && values_[index].value;
}

void Animator::SetParameter(AnimatorParameter parameter) {
  if (!SetBool(parameter.name, parameter.value))
    Log::Warning("animator of " + gameObject().Path() + " has no parameter " + parameter.name);
}

void Animator::SetParameterValues(std::vector<AnimatorParameter> values) {
  for (const AnimatorParameter& p : values) SetParameter(p);
}

void Animator::Awake() {
  Bind();
}

void Animator::OnDestroy() {
  Unbind();
}

int Animator::PartIndex(const std::string& path) {
  Transform* t = path.empty() ? &transform() : transform().Find(path);
  if (!t) {
    Log::Warning("animator of " + gameObject().Path() + " has no part " + path);
    return -1;
  }
  // Motions naming the same part share one entry, so their effects combine and its rest pose is
  // recorded once.
  for (size_t i = 0; i < parts_.size(); ++i)
    if (parts_[i].object.get() == &t->gameObject()) return static_cast<int>(i);
  parts_.push_back({&t->gameObject(), t->localPosition(), t->localRotation()});
  return static_cast<int>(parts_.size() - 1);
}

// The parts' current pose is their rest pose from here on. Each state's parts and the
// parameters its conditions name are looked up once, not at every frame.
void Animator::Bind() {
  if (bound_ || !controller_) return;
  bound_ = true;
  for (const AnimatorState& s : controller_->states) {
    std::vector<int> indices;
    for (const PartMotion& m : s.motions) indices.push_back(PartIndex(m.part));
    motionParts_.push_back(std::move(indices));
    std::vector<int> slots;
    for (const AnimatorParameter& condition : s.when)
      slots.push_back(ParameterIndex(condition.name));
    conditionSlots_.push_back(std::move(slots));
  }
}

int Animator::ParameterIndex(const std::string& name) const {
  // With duplicate names the first one is found.
  for (size_t i = 0; i < values_.size(); ++i)
    if (values_[i].name == name) return static_cast<int>(i);
  return -1;
}

void Animator::Unbind() {
  for (Part& p : parts_)
    if (SceneObject* o = p.object.get()) {
      o->transform().SetLocalPosition(p.restPosition);
      o->transform().SetLocalRotation(p.restRotation);
    }
  parts_.clear();
  motionParts_.clear();
  conditionSlots_.clear();
  bound_ = false;
  glideLeft_ = 0;
}

void Animator::Accumulate(int stateIndex, float t, float weight) {
  if (stateIndex < 0 || weight <= 0) return;
  const auto& motions = controller_->states[stateIndex].motions;
  for (size_t i = 0; i < motions.size(); ++i) {
    const int index = motionParts_[stateIndex][i];
    // A part that was not found when binding is skipped; the state's other motions still play.
    if (index < 0) continue;
    const PartMotion& m = motions[i];
    const float v = m.ValueAt(t) * weight;
    const float length = glm::length(m.axis);
    // A zero axis has no direction, and dividing by its length would spoil the pose.
    if (length < 1e-6f) continue;
    const Vec3 axis = m.axis / length;
    Part& p = parts_[index];
    // Moves add up, while turns multiply in the order the motions are listed, so reordering them
    // can change the pose. A weight of 0.75 makes a 20 degree turn 15 degrees.
    if (m.motion == MotionKind::Move)
      p.move += axis * v;
    else
      p.turn = p.turn * glm::angleAxis(glm::radians(v), axis);
  }
}

// The first state whose conditions all hold and whose speed is reached.
int Animator::FirstPlayable() const {
  const std::vector<AnimatorState>& states = controller_->states;
  for (size_t i = 0; i < states.size(); ++i) {
    const AnimatorState& s = states[i];
    // Order decides between states: a run with minSpeed 4 must stand before a walk with minSpeed 0
    // and the same conditions, or the walk is always found first.
    if (groundSpeed_ < s.minSpeed) continue;
    bool holds = true;
    for (size_t k = 0; k < s.when.size() && holds; ++k) {
      const int slot = conditionSlots_[i][k];
      // A condition on an unknown parameter never holds, even when it asks for false.
      holds = slot >= 0 && values_[slot].value == s.when[k].value;
    }
    if (holds) return static_cast<int>(i);
  }
  return -1;
}

void Animator::ChooseState() {
  const int chosen = FirstPlayable();
  if (chosen == current_) return;
  // Only one outgoing clip is kept. A change in the middle of a fade drops the older clip and
  // fades from the one that was current.
  previous_ = current_;
  previousTime_ = stateTime_;
  current_ = chosen;
  stateTime_ = 0;
  // With no previous state there is nothing to fade from, so the new one starts at full weight.
  fade_ = controller_->blendTime > 0 && previous_ >= 0 ? 0.0f : 1.0f;
  state = chosen >= 0 ? controller_->states[chosen].name : std::string();
}

void Animator::Update() {
  if (!controller_) return;
  Bind();
  const float dt = Time::deltaTime();
  ChooseState();
  const auto rate = [&](int i) {
    return i >= 0 ? controller_->states[i].Rate(groundSpeed_) : 0.0f;
  };
  // At ground speed 3 and referenceSpeed 2 the rate is 1.5, so a 0.02 s frame advances the clip by
  // 0.03 s. The outgoing clip keeps running during its fade.
  stateTime_ += dt * rate(current_);
  previousTime_ += dt * rate(previous_);
  if (controller_->blendTime > 0) fade_ = std::min(1.0f, fade_ + dt / controller_->blendTime);
  // Accumulate adds to these values, so they start from nothing every frame.
  for (Part& p : parts_) {
    p.move = Vec3(0.0f);
    p.turn = Quat(1, 0, 0, 0);
  }
  Accumulate(current_, stateTime_, fade_);
  Accumulate(previous_, previousTime_, 1.0f - fade_);
  glideLeft_ = std::max(0.0f, glideLeft_ - dt);
  Pose();
}

// The clip's pose, on the way from where a glide started while one lasts.
void Animator::Pose() {
  // With glideTime_ 0.4 and 0.1 left, u is 0.75, ease about 0.84 and arc 0.75. The arc is 0 at
  // both ends and 1 halfway.
  const float u = glideLeft_ > 0 ? 1.0f - glideLeft_ / glideTime_ : 1.0f;
  const float ease = u * u * (3.0f - 2.0f * u);
  const float arc = 4.0f * u * (1.0f - u);
  for (Part& p : parts_) {
    SceneObject* o = p.object.get();
    if (!o) continue;
    Vec3 position = p.restPosition + p.move;
    Quat rotation = p.restRotation * p.turn;
    if (u < 1.0f) {
      position = glm::mix(p.glidePosition, position, ease) + p.glideArc * arc;
      rotation = glm::slerp(p.glideRotation, rotation, ease);
    }
    o->transform().SetLocalPosition(position);
    o->transform().SetLocalRotation(rotation);
  }
}

// The parts hanging from the object itself are re-expressed in its new frame, so they
// are drawn where they were; parts below them keep their local pose to start from.
void Animator::GlideFrom(const Vec3& fromPosition, const Quat& fromRotation) {
  // A glideTime of 0 stops here, which also keeps Pose from dividing by it.
  if (!controller_ || !enabled() || controller_->glideTime <= 0) return;
  Bind();
  Transform& self = transform();
  const Quat toLocal = glm::inverse(self.rotation()) * fromRotation;
  for (Part& p : parts_) {
    SceneObject* o = p.object.get();
    if (!o) continue;
    Transform& t = o->transform();
    // The pose as it is now is taken, even in the middle of a glide, so a second glide carries on
    // from there.
    p.glidePosition = t.localPosition();
    p.glideRotation = t.localRotation();
    p.glideArc = Vec3(0.0f);
    if (t.parent() == &self) {
      p.glidePosition = self.InverseTransformPoint(fromPosition + fromRotation * p.glidePosition);
      p.glideRotation = toLocal * p.glideRotation;
      // Only direct children get the lift; parts below them rise with their parents and would
      // otherwise be raised twice.
      p.glideArc = Vec3(0.0f, controller_->glideLift, 0.0f);
    }
  }
  glideTime_ = glideLeft_ = controller_->glideTime;
  // Posing at once keeps the parts from being drawn at the new place before the next Update.
  Pose();
}

void Animator::FinishGlide() {
  if (glideLeft_ <= 0) return;
  glideLeft_ = 0;
  Pose();
}

}  // namespace engine
