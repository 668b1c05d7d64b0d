#pragma once
// The steps every level script shares: placing the rider and the horse on the start
// marks, hooking handlers onto the HUD's buttons, prompts, steering the guidance path
// and ending the level through its outcome cut scene. Each step takes the level
// script it acts for: the delayed calls and timed routines it starts are owned by
// that script and end with it, and a handler stays silent once the script is gone.
//
// A level script using PlaceCharacters registers its own operation
// "SetPlayerSpawnPosition" (the retry calls it by name) and starts with:
//   void MyLevel::Start() {
//     level_steps::SchedulePlacement(*this);
//     level_steps::OnClick(*this, *level_steps::Hud().gamePlay.PlayButton,
//                         [this] { PlayText(); });
//   }
//   void MyLevel::SetPlayerSpawnPosition() {
//     if (!level_steps::PlaceCharacters(*this, *PlayerPos, *HorsePos)) return;
//     ...the level's own follow-up...
//   }
#include <functional>
#include <initializer_list>
#include <string>

#include "engine/base/math.h"

namespace engine {
class Component;
class SceneObject;
class Transform;
}  // namespace engine
class UiManager;

namespace level_steps {

// The HUD of the running gameplay scene, looked up at each use.
UiManager& Hud();

// Level start: the script's "SetPlayerSpawnPosition" runs 0.3 s after this call.
void SchedulePlacement(engine::Component& script);

// True once GameManager has spawned the rider; until then the script's
// "SetPlayerSpawnPosition" is called again 0.1 s later, without limit.
bool RiderSpawned(engine::Component& script);

// Moves the rider to `playerPos` and the horse to `horsePos` (world position and
// rotation, through their animal controllers) and returns true; before the rider is
// spawned it moves nothing and returns false (see RiderSpawned).
bool PlaceCharacters(engine::Component& script, engine::SceneObject& playerPos,
                     engine::SceneObject& horsePos);

// Makes `character` what the level's trigger zones test for: a trigger box (added if it
// has no box collider) and `tag`.
void MakeTriggerBody(engine::SceneObject& character, const std::string& tag);

// Runs `handler` on each click of a HUD button, besides what the button already does,
// for as long as `script` exists (the HUD lives exactly as long as the level).
void OnClick(engine::Component& script, engine::SceneObject& button, std::function<void()> handler);
// The same for the press and the release of a hold button (its event trigger).
void OnHold(engine::Component& script, engine::SceneObject& button, std::function<void()> press,
            std::function<void()> release);

// `text` shows on the prompt banner `delay` seconds from now and slides away by itself
// 10 s later.
void Prompt(engine::Component& script, const std::string& text, float delay = 2);

// Guidance path: its end moves to `goal` and stays there...
void PointPathAt(engine::SceneObject& destinationTarget, engine::Vec3 goal);
// ...or rides along under `goal` (local position zero, identity local rotation).
void AttachPathTo(engine::SceneObject& destinationTarget, engine::Transform& goal);
// Hides the path line (leaving the HUD's path buttons as they are).
void HidePath();

// The object at `path` (child indices) below `root`, such as the horse's AI control
// object at {0, 1} below the horse; a MissingReference naming `what` when the
// character's layout lacks it.
engine::SceneObject& PartOf(engine::Transform& root, std::initializer_list<int> path,
                            const std::string& what);
// The character walks off by itself: the AI control on `control` is given `target`
// and its object activated.
void WalkTo(engine::SceneObject& control, engine::SceneObject& target);

enum class Outcome { Complete = 1, Failed = 2 };
// `delay` seconds from now the outcome's cut scene starts; when it ends GameManager
// reports the level complete or failed.
void EndLevel(engine::Component& script, Outcome outcome, float delay);

}  // namespace level_steps
