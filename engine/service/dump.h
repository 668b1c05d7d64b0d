#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/reflect/json.h"

namespace engine {

class World;

// Extra top-level sections of the state dump ("store", "device" ...), owned by the
// application: services add theirs when they start and lose them when they stop.
class DumpSections {
 public:
  // `owner` tags the section so that Unregister(owner) takes it away again.
  void Add(const std::string& name, std::function<Json()> capture, const void* owner = nullptr);
  void Unregister(const void* owner);
  void CaptureInto(Json& dump) const;

 private:
  struct Section {
    std::string name;
    std::function<Json()> capture;
    const void* owner;
  };
  std::vector<Section> sections_;
};

// The state dump: frame, times, loaded scenes, static values, the sections, and every
// scene object with its components and registered fields.
namespace StateDump {
Json Capture(World& world, const DumpSections& sections);
bool Write(World& world, const DumpSections& sections, const std::string& file, std::string& error);
}  // namespace StateDump

}  // namespace engine
