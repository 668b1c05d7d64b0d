/*
 * Tests two tables that services fill: script commands looked up by name, and named sections
 * gathered into a JSON dump. An entry may be registered with an owner's address, and unregistering
 * that owner removes its entries and leaves the rest. Both tables refuse a name that is already
 * taken, and failures while running a command surface as a ScriptError naming the script line.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/service/dump.h"
#include "engine/service/script_commands.h"

namespace {
using engine::DumpSections;
using engine::Json;
using engine::ScriptCommands;
using engine::ScriptError;
using engine::ScriptHost;
using engine::ScriptLine;

// Fills the host parameter that Run demands; the commands registered here never use it.
struct NoHost : ScriptHost {
  void RunFrames(long) override {}
  float frameTime() const override { return 1.0f / 60; }
  void Quit() override {}
};

ScriptLine Line(const char* command) {
  ScriptLine line;
  line.number = 7;
  line.command = command;
  return line;
}

// A stopped service takes its commands with it; the others stay.
TEST(ScriptCommands, AStoppingOwnerTakesItsCommandsAlong) {
  ScriptCommands commands;
  NoHost host;
  int window = 0, core = 0;
  // Its address is the owner's identity and its value plays no part, so it must stay alive and
  // distinct while registered.
  const int windowService = 0;
  commands.Register(
      "screenshot", [&](const ScriptLine&, ScriptHost&) { ++window; }, &windowService);
  // Registered without an owner, so unregistering windowService cannot touch it.
  commands.Register("wait", [&](const ScriptLine&, ScriptHost&) { ++core; });
  commands.Run(Line("screenshot"), host);
  commands.Unregister(&windowService);
  commands.Run(Line("wait"), host);
  EXPECT_EQ(window, 1);
  EXPECT_EQ(core, 1);
  try {
    commands.Run(Line("screenshot"), host);
    FAIL() << "a stopped service's command still ran";
  } catch (const ScriptError& e) {
    EXPECT_STREQ(e.what(), "line 7: unknown command screenshot");
  }
}

TEST(ScriptCommands, AFailingCommandNamesItsLine) {
  ScriptCommands commands;
  NoHost host;
  // The handler throws an ordinary exception. Run has to turn it into a ScriptError with the line
  // number and command name put in front of the original text.
  commands.Register(
      "tap", [](const ScriptLine&, ScriptHost&) { throw std::runtime_error("no such button"); });
  try {
    commands.Run(Line("tap"), host);
    FAIL();
  } catch (const ScriptError& e) {
    EXPECT_STREQ(e.what(), "line 7: tap: no such button");
  }
}

// Two services claiming one name would silently shadow each other.
TEST(ServiceTables, ANameTakenTwiceFailsLoudly) {
  ScriptCommands commands;
  commands.Register("tap", [](const ScriptLine&, ScriptHost&) {});
  EXPECT_THROW(commands.Register("tap", [](const ScriptLine&, ScriptHost&) {}), std::logic_error);
  DumpSections sections;
  sections.Add("store", [] { return Json(1); });
  EXPECT_THROW(sections.Add("store", [] { return Json(2); }), std::logic_error);
}

TEST(DumpSections, AStoppingOwnerTakesItsSectionsAlong) {
  DumpSections sections;
  // Equal values but different addresses, so the two owners stay apart.
  const int store = 0, device = 0;
  sections.Add(
      "store",
      [] {
        return Json{{"totalCash", 5}};
      },
      &store);
  sections.Add(
      "device",
      [] {
        return Json{{"vibrations", 0}};
      },
      &device);
  sections.Unregister(&store);
  Json dump = Json::object();
  // Adds an entry under the section's name for what is still registered.
  sections.CaptureInto(dump);
  EXPECT_FALSE(dump.contains("store"));
  EXPECT_EQ(dump["device"]["vibrations"], 0);
}

}  // namespace
