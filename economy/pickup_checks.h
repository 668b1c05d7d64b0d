#pragma once
#include "engine/content/content_checks.h"

// A pickup (a cash coin or a collectable) is taken by riding into its trigger: its
// object must carry a trigger collider.
void CheckPickupTrigger(const engine::CheckedFields& pickup, engine::CheckContext& context);
// Every entry of a collectable set must be a collectable item.
void CheckCollectableSet(const engine::CheckedFields& controller, engine::CheckContext& context);
