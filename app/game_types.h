#pragma once
namespace engine {
class ContentChecks;
}

// Registers the platform's and the game's component and asset types.
void RegisterGameTypes();
// The authoring checks the game's content is held to, by the validator and at every
// scene load.
void AddGameContentChecks(engine::ContentChecks& checks);
