/*
 * Builds one JSON value from the running world and writes it to a file as indented text. Capture
 * gathers scenes, static values and objects, and lets the registered sections add their keys
 * before it stores the object list. Section callbacks run anew at each capture, so what they refer
 * to has to stay alive until Unregister is called with their owner.
 */
#include "engine/service/dump.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/base/time.h"
#include "engine/reflect/codec.h"
#include "engine/reflect/static_values.h"
#include "engine/reflect/type_info.h"
#include "engine/scene/world.h"

namespace engine {
namespace {
Json CaptureComponent(const Component& c) {
  // A component whose type is not registered is still listed, as type "?" with empty fields.
  const TypeInfo* type = Registry::Get().TypeOf(c);
  Json out = {{"type", type ? type->name : "?"}, {"enabled", c.enabled()}};
  Json fields = Json::object();
  if (type)
    for (const FieldInfo* f : type->AllFields())
      if (f->name != "enabled") fields[f->name] = f->get(&c);
  out["fields"] = fields;
  return out;
}

Json CaptureObject(const SceneObject& o) {
  const Transform& t = o.transform();
  Json components = Json::array();
  for (auto& c : o.components()) components.push_back(CaptureComponent(*c));
  return {{"path", o.Path()},
          {"activeSelf", o.activeSelf()},
          {"activeInHierarchy", o.activeInHierarchy()},
          {"tag", o.tag()},
          {"position", codec::Write(t.position())},
          {"rotation", codec::Write(t.rotation())},
          {"scale", codec::Write(t.lossyScale())},
          {"components", components}};
}
}  // namespace

void DumpSections::Add(const std::string& name, std::function<Json()> capture, const void* owner) {
  // Sections write to the dump by name, so a second one of the same name would replace the first
  // one's value.
  for (const Section& s : sections_)
    if (s.name == name) throw std::logic_error("dump section " + name + " is added twice");
  sections_.push_back({name, std::move(capture), owner});
}

void DumpSections::Unregister(const void* owner) {
  // A null owner takes away every section that was added without one.
  std::erase_if(sections_, [&](const Section& s) { return s.owner == owner; });
}

void DumpSections::CaptureInto(Json& dump) const {
  for (const Section& s : sections_) dump[s.name] = s.capture();
}

Json StateDump::Capture(World& world, const DumpSections& sections) {
  Json scenes = Json::array();
  for (auto& s : world.scenes())
    if (s->buildIndex != kPersistentSceneIndex)
      scenes.push_back({{"buildIndex", s->buildIndex}, {"name", s->name}});
  Json statics = Json::object();
  for (auto& [name, value] : StaticValues::ReadAll()) statics[name] = value;
  Json objects = Json::array();
  for (SceneObject* o : world.AllObjects()) objects.push_back(CaptureObject(*o));
  Json dump = {{"frame", world.frame()},
               {"time", Time::time()},
               {"unscaledTime", Time::unscaledTime()},
               {"timeScale", Time::timeScale()},
               {"scenes", scenes},
               {"statics", statics}};
  sections.CaptureInto(dump);
  dump["objects"] = objects;
  return dump;
}

// Strings in the state can hold any bytes (links, stored preferences): bytes that are not
// UTF-8 are written as U+FFFD, so one odd value never costs the whole dump.
bool StateDump::Write(World& world, const DumpSections& sections, const std::string& file,
                      std::string& error) {
  // The text is finished before the file is opened, so a capture that throws leaves an existing
  // file as it was.
  const std::string text =
      Capture(world, sections).dump(2, ' ', false, Json::error_handler_t::replace);
  // Cleared so that an errno left by an earlier call is not given as the reason; if it stays 0,
  // the message ends at the file name.
  errno = 0;
  std::ofstream out(file);
  // The flush makes a failed write, such as a full disk, show in the stream state tested next;
  // left to the destructor it would go unnoticed.
  if (out) out << text << "\n" << std::flush;
  if (out) return true;
  error = "cannot write the state dump to " + file +
          (errno ? ": " + std::string(std::strerror(errno)) : "");
  return false;
}

}  // namespace engine
