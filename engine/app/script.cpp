#include "engine/app/script.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string_view>

#include "engine/app/stick_pilot.h"
#include "engine/base/number_text.h"
#include "engine/base/wall_clock.h"
#include "engine/input/input.h"
#include "engine/reflect/link_context.h"
#include "engine/reflect/live_links.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/service/dump.h"
#include "engine/service/target.h"

namespace engine {
namespace {
// The most frames one `frames` or `wait` line runs: an hour of play at 60 frames a
// second. A mistyped count ends the run with a message instead of running for days.
constexpr long kMaxFrames = 216000;
// One `clock` line moves the wall clock by at most a century either way.
constexpr double kMaxClockStep = 100 * 365.25 * 86400;

const char* const kBlanks = " \t\r";
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

std::string At(const ScriptLine& line) {
  return "line " + std::to_string(line.number) + ": ";
}

[[noreturn]] void Fail(const ScriptLine& line, const std::string& message) {
  throw ScriptError(At(line) + message);
}

std::string Trim(const std::string& s) {
  const size_t a = s.find_first_not_of(kBlanks);
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(kBlanks) - a + 1);
}

struct Word {
  size_t at;  // where it starts in the text split
  std::string text;
};

// Splits code into words at blanks. A double-quoted word keeps its blanks and '#'
// (\" and \\ escape inside it, as in JSON); '#' outside quotes starts a comment.
// `end` is where the code stops; `open` says a quote was left open.
std::vector<Word> SplitWords(const std::string& text, size_t& end, bool& open) {
  std::vector<Word> words;
  bool inQuote = false, escaped = false;
  size_t i = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (!inQuote && c == '#') break;
    if (!inQuote && IsBlank(c)) continue;
    if (i == 0 || (!inQuote && IsBlank(text[i - 1]))) words.push_back({i, ""});
    words.back().text += c;
    if (escaped)
      escaped = false;
    else if (inQuote && c == '\\')
      escaped = true;
    else if (c == '"')
      inQuote = !inQuote;
  }
  end = i;
  open = inQuote;
  return words;
}

std::vector<Word> SplitWords(const std::string& text) {
  size_t end = 0;
  bool open = false;
  return SplitWords(text, end, open);
}

// A number from -most to most; positions and stick values are floats.
double Number(const std::string& word, const ScriptLine& line,
              double most = std::numeric_limits<float>::max()) {
  const auto v = ParseFinite(word);
  if (!v) Fail(line, "not a number: " + word);
  if (std::fabs(*v) > most) {
    char bound[32];
    std::snprintf(bound, sizeof bound, "%g", most);
    Fail(line, word + " is beyond " + bound + " either way");
  }
  return *v;
}

// Between `least` and `most` words after the command.
void Need(const ScriptLine& line, size_t least, size_t most, const char* usage) {
  if (line.words.size() < least || line.words.size() > most)
    Fail(line, std::string("usage: ") + usage);
}
constexpr size_t kAny = static_cast<size_t>(-1);

// A value as JSON when it reads as JSON, else as a plain string. Text that starts as a
// number, a quoted string, a list or an object must be valid JSON: "3 apples" or
// "\"a\" b" is a typing slip, not a string.
nlohmann::json Value(const std::string& text, const ScriptLine& line) {
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception&) {
    if (!text.empty() && std::string_view("\"[{-+.0123456789").find(text[0]) != std::string::npos)
      Fail(line, "not a JSON value: " + text);
    return text;
  }
}

// Everything after the first `n` words of the line.
std::string After(const ScriptLine& line, size_t n) {
  const std::vector<Word> words = SplitWords(line.rest);
  return n < words.size() ? Trim(line.rest.substr(words[n].at)) : "";
}

// A file or key name: the rest of the line, or one quoted word.
std::string Name(const ScriptLine& line, size_t n) {
  const std::string text = After(line, n);
  if (text.empty() || text[0] != '"') return text;
  const nlohmann::json name = Value(text, line);
  if (!name.is_string()) Fail(line, "not one quoted name: " + text);
  return name.get<std::string>();
}
}  // namespace

std::vector<ScriptLine> ParseScript(const std::string& text) {
  static const std::string kByteOrderMark = "\xEF\xBB\xBF";
  std::vector<ScriptLine> lines;
  std::istringstream in(text.compare(0, 3, kByteOrderMark) == 0 ? text.substr(3) : text);
  std::string raw;
  for (int number = 1; std::getline(in, raw); ++number) {
    size_t end = 0;
    bool open = false;
    std::vector<Word> words = SplitWords(raw, end, open);
    ScriptLine line;
    line.number = number;
    if (open) Fail(line, "a quote is not closed");
    if (words.empty()) continue;
    line.command = words[0].text;
    for (size_t w = 1; w < words.size(); ++w) line.words.push_back(std::move(words[w].text));
    line.rest = Trim(
        raw.substr(words[0].at + line.command.size(), end - words[0].at - line.command.size()));
    lines.push_back(std::move(line));
  }
  return lines;
}

void RegisterCoreCommands(ScriptCommands& commands, const DumpSections& sections,
                          StickPilot& pilot) {
  commands.Register("wait", [](const ScriptLine& l, ScriptHost& host) {
    Need(l, 1, 1, "wait SECONDS");
    const double seconds = Number(l.words[0], l, std::numeric_limits<double>::max());
    const double frames = std::ceil(seconds / host.frameTime() - 1e-6);
    if (frames < 0 || frames > static_cast<double>(kMaxFrames)) {
      char most[32];
      std::snprintf(most, sizeof most, "%g", kMaxFrames * static_cast<double>(host.frameTime()));
      Fail(l, std::string("wait runs from 0 to ") + most + " s at this frame time: " + l.words[0]);
    }
    host.RunSeconds(seconds, static_cast<long>(frames));
  });
  commands.Register("frames", [](const ScriptLine& l, ScriptHost& host) {
    Need(l, 1, 1, "frames N");
    const auto n = ParseInteger(l.words[0], 0, kMaxFrames);
    if (!n)
      Fail(l, "not a whole number from 0 to " + std::to_string(kMaxFrames) + ": " + l.words[0]);
    host.RunFrames(static_cast<long>(*n));
  });
  commands.Register("call", [](const ScriptLine& l, ScriptHost&) {
    Need(l, 2, kAny, "call TARGET OP [ARG]");
    const OperationInfo* op = nullptr;
    FieldTarget holder = WithOperation(ResolveTarget(l.words[0]), l.words[1], op);
    const std::string argText = After(l, 2);
    if (op->arity == 1 && argText.empty()) Fail(l, l.words[1] + " needs an argument");
    if (op->arity == 0 && !argText.empty()) Fail(l, l.words[1] + " takes no argument");
    const nlohmann::json arg = op->arity == 1 ? Value(argText, l) : nlohmann::json();
    op->call(holder.instance, op->arity == 1 ? &arg : nullptr, &LiveLinks());
  });
  commands.Register("set", [](const ScriptLine& l, ScriptHost&) {
    Need(l, 3, kAny, "set TARGET FIELD VALUE");
    const FieldInfo* field = nullptr;
    FieldTarget holder = WithField(ResolveTarget(l.words[0]), l.words[1], field);
    const nlohmann::json value = Value(After(l, 2), l);
    field->set(holder.instance, value, LiveLinks());
  });
  commands.Register("move", [](const ScriptLine& l, ScriptHost&) {
    Need(l, 4, 4, "move TARGET X Y Z");
    SceneObject* object = ObjectOf(ResolveTarget(l.words[0]));
    if (!object) Fail(l, l.words[0] + " is not a scene object");
    object->transform().SetPosition(
        Vec3(Number(l.words[1], l), Number(l.words[2], l), Number(l.words[3], l)));
  });
  commands.Register("clock", [](const ScriptLine& l, ScriptHost&) {
    Need(l, 1, 1, "clock +SECONDS");
    WallClock::Advance(Number(l.words[0], l, kMaxClockStep));
  });
  commands.Register("dump", [&sections](const ScriptLine& l, ScriptHost&) {
    Need(l, 1, kAny, "dump FILE");
    std::string error;
    if (!StateDump::Write(World::current(), sections, Name(l, 0), error)) Fail(l, error);
  });
  commands.Register("stick", [&pilot](const ScriptLine& l, ScriptHost&) {
    Need(l, 2, 2, "stick X Y or stick along TARGET");
    if (l.words[0] == "along") {
      SceneObject* line = ObjectOf(ResolveTarget(l.words[1]));
      if (!line || !line->GetComponent<LineRenderer>())
        Fail(l, l.words[1] + " is not a scene object with a LineRenderer");
      pilot.Follow(line);
      return;
    }
    pilot.Follow(nullptr);
    Input::SetStick(Vec2(Number(l.words[0], l), Number(l.words[1], l)));
  });
  commands.Register("key", [](const ScriptLine& l, ScriptHost&) {
    Need(l, 2, kAny, "key down|up NAME");
    if (l.words[0] != "down" && l.words[0] != "up") Fail(l, "key down NAME or key up NAME");
    // As the window names keys: "Left Shift" and "left shift" are one key.
    Input::SetKey(Input::KeyName(Name(l, 1)), l.words[0] == "down");
  });
  commands.Register("quit", [](const ScriptLine& l, ScriptHost& host) {
    Need(l, 0, 0, "quit");
    host.Quit();
  });
}

}  // namespace engine
