#pragma once
// The stream level on the small gameplay scene: the HUD pieces the level uses, the
// level's three cut scenes, a sound pool that plays "RockBreak", and the level script
// with its marks, cameras and bridge, started on the next frame.
#include <vector>

#include "core/audio_manager.h"
#include "engine/anim/animal_controller.h"
#include "engine/camera/camera_rig.h"
#include "engine/content/content_library.h"
#include "gameplay/cut_scene_controller.h"
#include "gameplay/cut_scene_manager.h"
#include "levels/shimmering_stream.h"
#include "tests/gameplay/gameplay_scene.h"

namespace test {

class StreamScene : public GameplayScene {
 protected:
  engine::ContentLibrary library{SR_CONTENT_DIR};
  AudioManager* sounds = nullptr;
  std::vector<CutSceneController*> cutScenes;
  engine::CameraRig* thirdPerson = nullptr;
  engine::SceneObject* jumpHint = nullptr;
  engine::Text* prompt = nullptr;
  engine::SceneObject* horseBody = nullptr;
  engine::SceneObject* levelObject = nullptr;
  ShimmeringStream* stream = nullptr;

  StreamScene();

  // Game seconds, in frames of 1/60 s.
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }
  int RockBreakSounds() const;
  bool CutScenePlaying(int index) const { return cutScenes[index]->gameObject().activeSelf(); }
  engine::SceneObject& Rider() const { return game->ActivePlayer->gameObject(); }
  engine::SceneObject* Mark(const char* name, engine::Vec3 position);
  engine::CameraRig* Rig(const char* name);
  // A rock of the stream with its box trigger, the box's centre half a metre up.
  engine::SceneObject* Rock(const char* name, engine::Vec3 at);
  // A breaking rock: intact, and broken into two pieces either side of it.
  engine::SceneObject* BreakingRock(const char* name, engine::Vec3 at);

 private:
  void BuildStreamHud();
  void BuildCutScenes();
};

}  // namespace test
