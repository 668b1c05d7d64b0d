/*
 * Maps command names to handlers and runs a script line by looking up its command, turning
 * standard exceptions from the handler into errors that carry the line number.
 */
#include "engine/service/script_commands.h"

namespace engine {

void ScriptCommands::Register(const std::string& name, Handler handler, const void* owner) {
  if (!entries_.emplace(name, Entry{std::move(handler), owner}).second)
    throw std::logic_error("scenario command " + name + " is registered twice");
}

void ScriptCommands::Unregister(const void* owner) {
  std::erase_if(entries_, [&](const auto& entry) { return entry.second.owner == owner; });
}

// Every error names its line: a handler's own, and one thrown by what it calls.
void ScriptCommands::Run(const ScriptLine& line, ScriptHost& host) const {
  const std::string at = "line " + std::to_string(line.number) + ": ";
  auto it = entries_.find(line.command);
  if (it == entries_.end()) throw ScriptError(at + "unknown command " + line.command);
  try {
    it->second.handler(line, host);
  } catch (const std::exception& e) {
    const std::string message = e.what();
    if (message.compare(0, at.size(), at) == 0) throw;
    throw ScriptError(at + line.command + ": " + message);
  }
}

}  // namespace engine
