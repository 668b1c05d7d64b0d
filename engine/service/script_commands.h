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

// What scenario commands act on: the frame loop and the world.
class ScriptHost {
 public:
  virtual ~ScriptHost() = default;
  virtual void RunFrames(long frames) = 0;
  // A wait of `seconds`, which is `frames` frames of the fixed frame time; a run whose
  // frames last as long as they really take runs until that much real time has passed.
  virtual void RunSeconds(double /*seconds*/, long frames) { RunFrames(frames); }
  virtual float frameTime() const = 0;
  virtual void Quit() = 0;
};

// Scenario commands by name, owned by the application: the core ones are added by it,
// platform services add theirs (tap, stick, key, screenshot ...) when they start and
// lose them when they stop.
class ScriptCommands {
 public:
  using Handler = std::function<void(const ScriptLine& line, ScriptHost& host)>;
  // `owner` tags the command so that Unregister(owner) takes it away again.
  void Register(const std::string& name, Handler handler, const void* owner = nullptr);
  void Unregister(const void* owner);
  // Runs one line; throws ScriptError.
  void Run(const ScriptLine& line, ScriptHost& host) const;

 private:
  struct Entry {
    Handler handler;
    const void* owner;
  };
  std::map<std::string, Entry> entries_;
};

}  // namespace engine
