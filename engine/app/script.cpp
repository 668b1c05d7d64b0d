#include "engine/app/script.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/base/wall_clock.h"
#include "engine/input/input.h"
#include "engine/reflect/link_context.h"
#include "engine/reflect/live_links.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/service/dump.h"
#include "engine/service/target.h"

namespace engine {
namespace {
std::string Trim(const std::string& s) {
  const size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

double Number(const std::string& word, const ScriptLine& line) {
  try {
    size_t used = 0;
    const double v = std::stod(word, &used);
    if (used == word.size()) return v;
  } catch (const std::exception&) {
  }
  throw ScriptError("line " + std::to_string(line.number) + ": not a number: " + word);
}

void Need(const ScriptLine& line, size_t words, const char* usage) {
  if (line.words.size() < words)
    throw ScriptError("line " + std::to_string(line.number) + ": usage: " + usage);
}

// A value as JSON when it reads as JSON, else as a plain string.
nlohmann::json Value(const std::string& text) {
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error&) {
    return text;
  }
}

// Everything after the first `n` words of the line.
std::string After(const ScriptLine& line, size_t n) {
  std::string rest = line.rest;
  for (size_t i = 0; i < n; ++i) {
    rest = Trim(rest);
    const size_t blank = rest.find_first_of(" \t");
    rest = blank == std::string::npos ? "" : rest.substr(blank);
  }
  return Trim(rest);
}

}  // namespace

std::vector<ScriptLine> ParseScript(const std::string& text) {
  std::vector<ScriptLine> lines;
  std::istringstream in(text);
  std::string raw;
  for (int number = 1; std::getline(in, raw); ++number) {
    const size_t hash = raw.find('#');
    const std::string code = Trim(hash == std::string::npos ? raw : raw.substr(0, hash));
    if (code.empty()) continue;
    ScriptLine line;
    line.number = number;
    std::istringstream words(code);
    words >> line.command;
    for (std::string w; words >> w;) line.words.push_back(w);
    line.rest = Trim(code.substr(line.command.size()));
    lines.push_back(std::move(line));
  }
  return lines;
}

void RegisterCoreCommands(ScriptCommands& commands, const DumpSections& sections) {
  commands.Register("wait", [](const ScriptLine& l, ScriptHost& host) {
    Need(l, 1, "wait SECONDS");
    const double seconds = Number(l.words[0], l);
    host.RunFrames(static_cast<long>(std::ceil(seconds / host.frameTime() - 1e-6)));
  });
  commands.Register("frames", [](const ScriptLine& l, ScriptHost& host) {
    Need(l, 1, "frames N");
    host.RunFrames(static_cast<long>(Number(l.words[0], l)));
  });
  commands.Register("call", [](const ScriptLine& l, ScriptHost&) {
    Need(l, 2, "call TARGET OP [ARG]");
    const OperationInfo* op = nullptr;
    FieldTarget holder = WithOperation(ResolveTarget(l.words[0]), l.words[1], op);
    const std::string argText = After(l, 2);
    if (op->arity == 1 && argText.empty()) throw ScriptError(l.words[1] + " needs an argument");
    const nlohmann::json arg = Value(argText);
    op->call(holder.instance, op->arity == 1 ? &arg : nullptr, &LiveLinks());
  });
  commands.Register("set", [](const ScriptLine& l, ScriptHost&) {
    Need(l, 3, "set TARGET FIELD VALUE");
    const FieldInfo* field = nullptr;
    FieldTarget holder = WithField(ResolveTarget(l.words[0]), l.words[1], field);
    field->set(holder.instance, Value(After(l, 2)), LiveLinks());
  });
  commands.Register("move", [](const ScriptLine& l, ScriptHost&) {
    Need(l, 4, "move TARGET X Y Z");
    SceneObject* object = ObjectOf(ResolveTarget(l.words[0]));
    if (!object) throw ScriptError(l.words[0] + " is not a scene object");
    object->transform().SetPosition(
        Vec3(Number(l.words[1], l), Number(l.words[2], l), Number(l.words[3], l)));
  });
  commands.Register("clock", [](const ScriptLine& l, ScriptHost&) {
    Need(l, 1, "clock +SECONDS");
    WallClock::Advance(Number(l.words[0], l));
  });
  commands.Register("dump", [&sections](const ScriptLine& l, ScriptHost&) {
    Need(l, 1, "dump FILE");
    std::string error;
    if (!StateDump::Write(World::current(), sections, l.rest, error)) throw ScriptError(error);
  });
  commands.Register("stick", [](const ScriptLine& l, ScriptHost&) {
    Need(l, 2, "stick X Y");
    Input::SetStick(Vec2(Number(l.words[0], l), Number(l.words[1], l)));
  });
  commands.Register("key", [](const ScriptLine& l, ScriptHost&) {
    Need(l, 2, "key down|up NAME");
    if (l.words[0] != "down" && l.words[0] != "up")
      throw ScriptError("key down NAME or key up NAME");
    Input::SetKey(l.words[1], l.words[0] == "down");
  });
  commands.Register("quit", [](const ScriptLine&, ScriptHost& host) { host.Quit(); });
}

}  // namespace engine
