#pragma once

namespace engine {

// Navigation surfaces and agents, for content and the state dump.
void RegisterNavTypes();

}  // namespace engine
