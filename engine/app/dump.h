#pragma once
#include <functional>
#include <string>

#include "engine/reflect/json.h"

namespace engine {

class World;

// The state dump: frame, times, loaded scenes, static values, the preference store
// (through a section writer the store registers), and every scene object with its
// components and registered fields.
namespace StateDump {
Json Capture(World& world);
bool Write(World& world, const std::string& file, std::string& error);
// Extra top-level sections ("store" ...), filled by services the game links in.
void AddSection(const std::string& name, std::function<Json()> capture);
}  // namespace StateDump

}  // namespace engine
