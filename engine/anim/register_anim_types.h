#pragma once

namespace engine {

// Animators and their controllers, the animal controller with its riding option and AI
// control, and stats, for content and the state dump.
void RegisterAnimTypes();

}  // namespace engine
