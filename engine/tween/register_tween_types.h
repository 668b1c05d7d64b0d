#pragma once

namespace engine {
// The tween enumerations and the TweenAnimation component, for content.
void RegisterTweenTypes();
}  // namespace engine
