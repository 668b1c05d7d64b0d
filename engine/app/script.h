#pragma once
#include <string>
#include <vector>

#include "engine/service/script_commands.h"

namespace engine {

class DumpSections;
class StickPilot;

// Reads a scenario script: one command a line, '#' starts a comment outside double
// quotes, a leading UTF-8 byte order mark is skipped. Throws ScriptError naming the line
// of a quote left open.
std::vector<ScriptLine> ParseScript(const std::string& text);

// The core scenario commands (wait, frames, call, set, move, clock, dump, stick, key,
// quit); `dump` writes the application's sections too, and `stick along TARGET` hands
// the stick to `pilot`.
void RegisterCoreCommands(ScriptCommands& commands, const DumpSections& sections,
                          StickPilot& pilot);

}  // namespace engine
