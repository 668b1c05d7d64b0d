#include "levels/look_at_player.h"

#include "engine/anim/animal_controller.h"
#include "engine/scene/scene_object.h"
#include "gameplay/game_manager.h"

void LookAtPlayer::Update() {
  if (!Player) Player = &GameManager::Instance->ActivePlayer->gameObject();
  const engine::Vec3 own = transform().position();
  const engine::Vec3 target = Player->transform().position();
  const engine::Vec3 d(target.x - own.x, 0, target.z - own.z);
  // Straight above or below the rider there is no way to face: keep the last rotation.
  if (glm::dot(d, d) < 1e-10f) return;
  const engine::Vec3 e = engine::EulerAngles(engine::LookRotation(d));
  transform().SetEulerAngles(engine::Vec3((justY ? 0 : e.x) + Offset.x, e.y + Offset.y, Offset.z));
}
