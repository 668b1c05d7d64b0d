#pragma once

namespace engine {
// Scene objects and the component base, so content can bind SetActive and enabled.
void RegisterCoreTypes();
}  // namespace engine
