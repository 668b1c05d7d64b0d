/*
 * Copies this object's position and rotation onto the active rider 0.2 seconds after start or
 * later, then puts the rider in state 0.
 */
#include "levels/player_spawn_position.h"

#include "engine/anim/animal_controller.h"
#include "engine/scene/scene_object.h"
#include "gameplay/game_manager.h"
#include "levels/level_steps.h"

void PlayerSpawnPosition::Start() {
  Invoke("SetPlayerSpawnPosition", 0.2f);
}

// Moves the rider's transform itself, not through its controller.
void PlayerSpawnPosition::SetPlayerSpawnPosition() {
  // Guards the dereference of ActivePlayer on the next line.
  if (!level_steps::RiderSpawned(*this)) return;
  engine::AnimalController& rider = *GameManager::Instance->ActivePlayer;
  rider.transform().SetPosition(transform().position());
  rider.transform().SetEulerAngles(transform().eulerAngles());
  rider.ActivateState(0);
}
