/*
 * Builds the scene that the stream tests run in. The constructor lays out the HUD and the cut
 * scenes, then the sound pool, then the level object with its marks, cameras and bridge. The sound
 * pool and the level script sit on inactive objects until their fields are filled, so activation
 * comes last for each. The remaining helpers add rocks to the level and count the sounds being
 * played.
 */
#include "stream_fixture.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/transform.h"
#include "levels/rock_explosion.h"

namespace test {

StreamScene::StreamScene() {
  BuildStreamHud();
  BuildCutScenes();
  engine::SceneObject* pool = Object("AudioManager", nullptr, false);
  sounds = pool->AddComponent<AudioManager>();
  Sound rockBreak("RockBreak");
  rockBreak.SetClipPaths({"audio/Button.wav"});
  rockBreak.loop = true;  // each play holds its source, so the playing ones count the plays
  sounds->sounds = {rockBreak};
  pool->SetActive(true);
  horseBody = Object("Body", &game->ActiveHorse->gameObject());

  levelObject = Object("Stream", nullptr, false);
  stream = levelObject->AddComponent<ShimmeringStream>();
  stream->PlayerPos = Mark("PlayerPos", {3, 0, -20});
  stream->HorsePos = Mark("HorsePos", {6, 0, -22});
  stream->LevelFailedPoint = Mark("FailedPoint", {0, -4, 5});
  stream->VirtualCamera = Rig("WinCamera");
  stream->FailedVirtualCamera = Rig("FailCamera");
  // The bridge is inactive in its own right, so activating the level below does not show it.
  stream->Path = Object("Bridge", levelObject, false);
  levelObject->SetActive(true);
}

void StreamScene::BuildStreamHud() {
  hud->Environment = Object("Environment", canvas);
  hud->RespawnPanel = Object("RespawnPanel", canvas, false);
  hud->RespawnGiveUpButton = Control("GiveUp");
  hud->gamePlay.PlayButton = Control("Play");
  hud->gamePlay.PlayerJumpButton = Control("PlayerJump");
  jumpHint = Object("JumpHint", hud->gamePlay.PlayerJumpButton.get(), false);
  hud->gamePlay.RockPathButton = Object("RockPath", canvas, false);
  hud->PromptMessage = Object("Prompt", canvas, false);
  // Added before the label, so the background is the prompt's first child and the message its
  // second.
  Object("Background", hud->PromptMessage.get());
  prompt = Label("Message", hud->PromptMessage.get());
  hud->ThirdPersonMain = Object("ThirdPersonMain");
  thirdPerson = hud->ThirdPersonMain->AddComponent<engine::CameraRig>();
  thirdPerson->lens.farClipPlane = 1000;
  thirdPerson->lens.fieldOfView = 40;
}

void StreamScene::BuildCutScenes() {
  cutScenes = AddCutScenes();
  hud->LevelDescriptionPanel->SetActive(false);
}

int StreamScene::RockBreakSounds() const {
  int playing = 0;
  // isPlaying() adds 1 or 0, so three held sources give 3.
  for (const auto& source : sounds->source) playing += source->isPlaying();
  return playing;
}

// Parents the mark to levelObject, which therefore has to be created first.
engine::SceneObject* StreamScene::Mark(const char* name, engine::Vec3 position) {
  engine::SceneObject* mark = Object(name, levelObject);
  mark->transform().SetPositionAndRotation(position, engine::Euler({0, 90, 0}));
  return mark;
}

engine::CameraRig* StreamScene::Rig(const char* name) {
  return Object(name, levelObject, false)->AddComponent<engine::CameraRig>();
}

engine::SceneObject* StreamScene::Rock(const char* name, engine::Vec3 at) {
  engine::SceneObject* rock = Object(name, levelObject);
  rock->transform().SetPosition(at);
  auto* box = rock->AddComponent<engine::BoxCollider>();
  // Two wide and one high, centred at 0.5, so the box spans heights 0 to 1 above the rock's
  // position and reaches 1 to each side.
  box->SetSize({2, 1, 2});
  box->SetCenter({0, 0.5f, 0});
  box->SetIsTrigger(true);
  return rock;
}

engine::SceneObject* StreamScene::BreakingRock(const char* name, engine::Vec3 at) {
  engine::SceneObject* rock = Rock(name, at);
  auto* explosion = rock->AddComponent<RockExplosion>();
  explosion->OriginalRock = Object("Intact", rock);
  explosion->BreakRock = Object("Broken", rock);
  // SetPosition takes a place in the scene, not an offset from the parent, so the rock's own place
  // is added: a rock at x = 4 gets pieces at 4.5 and 3.5.
  for (engine::Vec3 offset : {engine::Vec3(0.5f, 0, 0), engine::Vec3(-0.5f, 0, 0)})
    Object("Piece", explosion->BreakRock.get())->transform().SetPosition(at + offset);
  return rock;
}

}  // namespace test
