#pragma once
// A component that writes each lifecycle hook it hears into a shared journal, as
// "name.Hook", so tests can assert the order of calls as one list.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace test {

class Recorder : public engine::Component {
 public:
  static std::vector<std::string>& Journal();

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override {
    if (recordFrames) Note("FixedUpdate");
  }
  void Update() override {
    if (recordFrames) Note("Update");
  }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationQuit() override { Note("OnApplicationQuit"); }

  // Operations callable by name.
  void Ping() { Note("Ping"); }
  void Say(std::string words) { Note("Say:" + words); }
  void Count(int n) { Note("Count:" + std::to_string(n)); }

  bool recordFrames = false;
  int number = 0;
  int scene = 0;  // a build index
  float speed = 1.5f;
  std::string label;
  engine::Ref<engine::SceneObject> buddy;
  engine::Ref<Recorder> peer;

 private:
  void Note(const std::string& hook) { Journal().push_back(gameObject().name() + "." + hook); }
};

}  // namespace test
