#include <gtest/gtest.h>

#include "scenario.h"

namespace {
using test::FieldOf;
using test::ObjectAt;
using test::RunScenario;

TEST(HeadlessRun, ScriptDrivesScenesCallsAndDumps) {
  auto run = RunScenario("boot_to_menu.txt", {"--scene", "0"});
  ASSERT_EQ(run.status, 0) << run.output;
  auto boot = run.Dump("boot.json");
  EXPECT_EQ(boot["scenes"][0]["name"], "boot");
  EXPECT_EQ(boot["frame"], 30);
  auto menu = run.Dump("menu.json");
  EXPECT_EQ(menu["scenes"][0]["name"], "main_menu");
  EXPECT_EQ(FieldOf(ObjectAt(menu, "/Menu/Title"), "TweenAnimation", "duration"), 0.25);
  EXPECT_NE(run.Log().find("\tinfo\tboot scene started"), std::string::npos);
  EXPECT_NE(run.Log().find("\tinfo\tmain menu loaded"), std::string::npos);
  EXPECT_NE(run.Log().find("\tinfo\tscript was here"), std::string::npos);
  auto gameplay = run.Dump("gameplay.json");
  EXPECT_EQ(gameplay["scenes"][0]["name"], "gameplay");
  EXPECT_EQ(ObjectAt(gameplay, "/RiderHorse/Rider")["tag"], "Player");
}

TEST(HeadlessRun, ScriptErrorsStopTheRunWithAMessage) {
  struct Case {
    const char* script;
    const char* message;
  } cases[] = {
      {"call /Nobody Ping\n", "no object at /Nobody"},
      {"call @DebuggerObj Dance\n", "no operation 'Dance'"},
      {"fly away\n", "unknown command fly"},
      {"wait soon\n", "not a number: soon"},
  };
  for (const Case& c : cases) {
    auto run = RunScenario(c.script);
    EXPECT_EQ(run.status, 2) << c.script;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
  }
}

TEST(HeadlessRun, BrokenContentExitsWithTheFileObjectAndField) {
  auto run = RunScenario("quit\n", {"--content", SR_TEST_DATA_DIR "/broken_content"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("scenes/boot.json: object /Boot: field DebuggerObj.volume: unknown "
                            "field of DebuggerObj"),
            std::string::npos)
      << run.output;
}

TEST(HeadlessRun, PrefOptionsReachTheStoreAndItsDump) {
  auto run = RunScenario("dump d.json\nquit\n",
                         {"--pref", "TotalCompletedLevels=int:2", "--pref", "Music=string:Off",
                          "--pref", "totalCash=float:133.33333"});
  ASSERT_EQ(run.status, 0) << run.output;
  auto store = run.Dump("d.json")["store"];
  EXPECT_EQ(store["TotalCompletedLevels"]["type"], "int");
  EXPECT_EQ(store["TotalCompletedLevels"]["value"], 2);
  EXPECT_EQ(store["Music"]["value"], "Off");
  EXPECT_FLOAT_EQ(store["totalCash"]["value"].get<float>(), 133.33333f);

  auto bad = RunScenario("quit\n", {"--pref", "x=int:lots"});
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.output.find("not an int: lots"), std::string::npos);
}
}  // namespace
