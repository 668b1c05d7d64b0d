#pragma once
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

// A scenario script failed: unknown command, target or operation, or a bad value.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ScriptLine {
  int number = 0;
  std::string command;
  std::vector<std::string> words;  // after the command, split on blanks
  std::string rest;                // everything after the command, trimmed
};

// Reads a scenario script: one command a line, '#' starts a comment outside double
// quotes, a leading UTF-8 byte order mark is skipped. Throws ScriptError naming the line
// of a quote left open.
std::vector<ScriptLine> ParseScript(const std::string& text);

// What scenario commands act on: the frame loop and the world.
class ScriptHost {
 public:
  virtual ~ScriptHost() = default;
  virtual void RunFrames(long frames) = 0;
  virtual float frameTime() const = 0;
  virtual void Quit() = 0;
};

// Scenario commands by name. The core ones are built in; platform services add theirs
// (tap, stick, key, screenshot ...) at start-up.
class ScriptCommands {
 public:
  using Handler = std::function<void(const ScriptLine& line, ScriptHost& host)>;
  static ScriptCommands& Get();
  void Register(const std::string& name, Handler handler);
  // Runs one line; throws ScriptError.
  void Run(const ScriptLine& line, ScriptHost& host) const;

 private:
  ScriptCommands();
  std::map<std::string, Handler> handlers_;
};

}  // namespace engine
