#pragma once
// The small level scene with what the riding levels reach besides: the HUD's mount,
// dismount, fly and run controls, the rider's AI control object (child 2), and the
// horse's body holding its inactive AI control object (body child 1). The horse is
// given its rigid body by the tests that end a level, so it stays put until then.
#include <string>

#include "engine/anim/ai_control.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/button.h"
#include "level_scene.h"

namespace test {

class RidingLevelScene : public LevelScene {
 protected:
  RidingLevelScene() {
    GamePlay& play = hud->gamePlay;
    play.MountButton = Control("Mount");
    play.DismountButton = Control("Dismount")->GetComponent<engine::Button>();
    play.FlyButton = Control("Fly", true);
    for (const char* name : {"Seat", "Reins"}) Object(name, &Rider());
    riderAI = Object("RiderAI", &Rider(), false);
    riderAI->AddComponent<engine::AIControl>();
    engine::SceneObject* body = Object("Body", &Horse());
    Object("Mesh", body);
    horseAI = Object("HorseAI", body, false);
    horseAI->AddComponent<engine::AIControl>();
  }

  engine::SceneObject& Rider() const { return game->ActivePlayer->gameObject(); }
  engine::SceneObject& Horse() const { return game->ActiveHorse->gameObject(); }
  engine::Rigidbody& GiveHorseABody() { return *Horse().AddComponent<engine::Rigidbody>(); }
  engine::SceneObject* Mark(const std::string& name, engine::Vec3 at, float yaw = 0) {
    engine::SceneObject* mark = Object(name);
    mark->transform().SetPositionAndRotation(at, engine::Euler({0, yaw, 0}));
    return mark;
  }
  static void Click(engine::SceneObject& button) {
    button.GetComponent<engine::Button>()->onClick.Invoke();
  }
  void ClickMount() { Click(*hud->gamePlay.MountButton); }
  void ClickDismount() { Click(hud->gamePlay.DismountButton->gameObject()); }
  bool PathButtonsShowOff() const {
    return hud->gamePlay.PathOffButton->activeSelf() && !hud->gamePlay.PathOnButton->activeSelf();
  }

  engine::SceneObject* riderAI;
  engine::SceneObject* horseAI;
};

}  // namespace test
