/*
 * Plays a script in the game through a shell command, waits for it, and gathers what the run left
 * in its own temporary folder: exit status, standard error and log. RunScenario also checks the
 * log's error lines before it returns, so a test can fail there even when the status is 0. The
 * other functions prepare scenario texts for such a run or search a dump it wrote, which
 * ScenarioRun::Dump parses from the same folder.
 */
#include "scenario.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace test {
namespace fs = std::filesystem;

namespace {
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// An error line no test expects is a fault even when the run ends well.
void CheckErrorLines(const std::string& log, const std::vector<std::string>& expected) {
  // One flag per expected text. The inner loop runs on after a match, so one line can satisfy
  // several texts.
  std::vector<bool> seen(expected.size(), false);
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    if (line.find("\terror\t") == std::string::npos) continue;
    bool declared = false;
    for (size_t i = 0; i < expected.size(); ++i)
      if (line.find(expected[i]) != std::string::npos) declared = seen[i] = true;
    if (!declared) ADD_FAILURE() << "the run logged an error it was not expected to: " << line;
  }
  for (size_t i = 0; i < expected.size(); ++i)
    if (!seen[i]) ADD_FAILURE() << "the run logged no error with: " << expected[i] << "\n" << log;
}

// The shell expands nothing inside single quotes, but a quote cannot be escaped there: it is
// closed, escaped and reopened, so it's becomes 'it'\''s'.
std::string Quote(const std::string& arg) {
  std::string q = "'";
  for (char c : arg) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}
}  // namespace

nlohmann::json ScenarioRun::Dump(const std::string& file) const {
  const std::string text = ReadFile(fs::path(workDir) / file);
  if (text.empty()) return nullptr;
  return nlohmann::json::parse(text);
}

std::string ScenarioRun::Log() const {
  return ReadFile(fs::path(workDir) / "log.txt");
}

ScenarioRun RunScenario(const std::string& script, const std::vector<std::string>& extraArgs,
                        const std::vector<std::string>& expectedErrors) {
  ScenarioRun run;
  run.folder = std::make_shared<TempDir>("scenario");
  run.workDir = run.folder->path().string();
  std::string scriptPath = script;
  if (script.find('\n') != std::string::npos) {
    scriptPath = run.workDir + "/script.txt";
    std::ofstream(scriptPath) << script;
  } else {
    scriptPath = std::string(SR_SCENARIO_DIR) + "/" + script;
  }
  // The cd comes first because the data folder, the log and stderr.txt are relative names.
  // kTestDevice stays unquoted: the shell must split it into option and value.
  std::string command = "cd " + Quote(run.workDir) + " && " + Quote(SR_GAME_EXE) +
                        " --headless --data-dir data --log log.txt --script " + Quote(scriptPath) +
                        " " + kTestDevice;
  for (auto& a : extraArgs) command += " " + Quote(a);
  command += " 2> stderr.txt";
  const int raw = std::system(command.c_str());
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.output = ReadFile(fs::path(run.workDir) / "stderr.txt") + run.Log();
  CheckErrorLines(run.Log(), expectedErrors);
  return run;
}

std::string GameExecutable() {
  return SR_GAME_EXE;
}

std::string ScenarioText(const std::string& name) {
  std::ifstream in(std::string(SR_SCENARIO_DIR) + "/" + name);
  EXPECT_TRUE(in) << "no scenario " << name;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Only a line that is exactly "quit" is dropped. Each kept line ends in a newline, so RunScenario
// takes a non-empty part as inline text.
std::string ScenarioPart(const std::string& name) {
  std::istringstream in(ScenarioText(name));
  std::string part, line;
  while (std::getline(in, line))
    if (line != "quit") part += line + "\n";
  return part;
}

nlohmann::json ObjectAt(const nlohmann::json& dump, const std::string& path) {
  for (const auto& o : dump["objects"])
    if (o["path"] == path) return o;
  return nullptr;
}

namespace {
bool Active(const nlohmann::json& dump, const std::string& path, const char* flag) {
  const nlohmann::json object = ObjectAt(dump, path);
  // The expectation does not end the function, so the return tests for null again before it reads
  // the flag.
  EXPECT_FALSE(object.is_null()) << "the dump holds no " << path;
  return !object.is_null() && object[flag].get<bool>();
}
}  // namespace

bool Shown(const nlohmann::json& dump, const std::string& path) {
  return Active(dump, path, "activeSelf");
}

bool ShownInHierarchy(const nlohmann::json& dump, const std::string& path) {
  return Active(dump, path, "activeInHierarchy");
}

nlohmann::json FieldOf(const nlohmann::json& object, const std::string& type,
                       const std::string& field) {
  for (const auto& c : object["components"])
    if (c["type"] == type) return c["fields"][field];
  return nullptr;
}

int CoinsTaken(const nlohmann::json& dump, const std::string& group) {
  const std::string prefix = group + "/";
  int taken = 0;
  for (const auto& o : dump["objects"]) {
    const std::string path = o["path"];
    // For the group Coins, Coins/A is a child; Coins/A/Glow has a further slash and Coins2/A lacks
    // the prefix.
    const bool child =
        path.rfind(prefix, 0) == 0 && path.find('/', prefix.size()) == std::string::npos;
    // The coin's own flag is read, so coins under a hidden group do not count as taken.
    if (child && !FieldOf(o, "Cash", "ExplosionEffect").is_null() && !o["activeSelf"].get<bool>())
      ++taken;
  }
  return taken;
}

}  // namespace test
