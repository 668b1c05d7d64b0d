/*
 * Hands the object's navigation agent the target's current position every frame, and throws if
 * there is no agent.
 */
#include "levels/test_script.h"

#include "engine/nav/nav_agent.h"
#include "engine/scene/scene_object.h"

void TestScript::Update() {
  // Looked up anew each frame, so an agent added or removed during play is noticed.
  engine::NavAgent* agent = gameObject().GetComponent<engine::NavAgent>();
  if (!agent) throw engine::MissingReference(gameObject().Path() + " NavAgent");
  agent->SetDestination(transforms->transform().position());
}
