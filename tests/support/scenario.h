#pragma once
// Runs the real game executable headless on the real content with a scenario script.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "temp_dir.h"

namespace test {

// Every run claims the same device, so the automatic graphics quality picks the same
// class on any machine (a two-core CI box would otherwise play at the lowest); a run's
// own --device, given later, replaces it.
inline constexpr const char* kTestDevice = "--device memory=8000,cpus=8";

struct ScenarioRun {
  int status = -1;
  // The run's working folder (its data, log and dumps): removed with the last copy of
  // the run when the test passes, kept when it fails.
  std::shared_ptr<TempDir> folder;
  std::string workDir;
  std::string output;  // standard error and the log
  nlohmann::json Dump(const std::string& file) const;
  std::string Log() const;
};

// `script` is a file under tests/scenarios or inline text (when it holds a newline).
// The run's log must hold no error line but the expected ones: each line with
// "\terror\t" must contain one of `expectedErrors`, and each of those must be logged;
// the test fails otherwise.
ScenarioRun RunScenario(const std::string& script, const std::vector<std::string>& extraArgs = {},
                        const std::vector<std::string>& expectedErrors = {});

// The text of the scenario file `name` under tests/scenarios.
std::string ScenarioText(const std::string& name);
// The same without its `quit` lines, to be followed by more of a longer play.
std::string ScenarioPart(const std::string& name);

// The game executable the runs start (windowed tests run it themselves).
std::string GameExecutable();

// The dumped object at `path`, or null JSON.
nlohmann::json ObjectAt(const nlohmann::json& dump, const std::string& path);
// Whether the dumped object at `path` is active by its own flag, or by its own and every
// parent's; an object the dump does not hold fails the test and reads as hidden.
bool Shown(const nlohmann::json& dump, const std::string& path);
bool ShownInHierarchy(const nlohmann::json& dump, const std::string& path);
// A registered field of the first component of `type` on the dumped object.
nlohmann::json FieldOf(const nlohmann::json& object, const std::string& type,
                       const std::string& field);
// How many of the cash coins that are children of the dumped object at `group` have
// been picked up: a taken coin hides itself.
int CoinsTaken(const nlohmann::json& dump, const std::string& group);

}  // namespace test
