#include "engine/service/script_commands.h"

namespace engine {

void ScriptCommands::Register(const std::string& name, Handler handler, const void* owner) {
  if (!entries_.emplace(name, Entry{std::move(handler), owner}).second)
    throw std::logic_error("scenario command " + name + " is registered twice");
}

void ScriptCommands::Unregister(const void* owner) {
  std::erase_if(entries_, [&](const auto& entry) { return entry.second.owner == owner; });
}

void ScriptCommands::Run(const ScriptLine& line, ScriptHost& host) const {
  auto it = entries_.find(line.command);
  if (it == entries_.end())
    throw ScriptError("line " + std::to_string(line.number) + ": unknown command " + line.command);
  try {
    it->second.handler(line, host);
  } catch (const ScriptError&) {
    throw;
  } catch (const std::exception& e) {
    throw ScriptError("line " + std::to_string(line.number) + ": " + line.command + ": " +
                      e.what());
  }
}

}  // namespace engine
