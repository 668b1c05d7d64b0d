/*
 * Starts the game without a window through RunScenario, giving it a script and command-line
 * options, then judges the run by its exit status, terminal output, log and the JSON state dumps
 * the script asked for. A normal end gives status 0, broken content 1, and a bad script or option
 * value 2. RunScenario's optional third argument lists fragments of the error lines the log is
 * expected to hold. An error left out of that list fails the test, and so does a listed one that
 * is not logged, which the last test proves on RunScenario itself.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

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
  // FieldOf picks a component of the object by type name, then one of its fields. Plain equality
  // is enough, since 0.25 has an exact binary form.
  EXPECT_EQ(FieldOf(ObjectAt(menu, "/Canvas/LoadingPanel/Loading"), "LoadingController",
                    "WaiteToLoadScene"),
            0.25);
  // The tabs around the level are part of the match, so the text must have been logged as info and
  // not as an error.
  EXPECT_NE(run.Log().find("\tinfo\tscript was here"), std::string::npos);
  auto gameplay = run.Dump("gameplay.json");
  EXPECT_EQ(gameplay["scenes"][0]["name"], "gameplay");
  EXPECT_EQ(ObjectAt(gameplay, "/RiderHorse/Rider")["tag"], "Player");
}

// A script error stops the run with exit 2 and a message naming the line, on standard
// error and in the log.
struct ScriptErrorCase {
  const char* name;
  const char* script;
  // Serves twice: as the error the log must contain, and, after "script.txt: ", as text the
  // terminal output must contain.
  const char* message;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ScriptErrorCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const ScriptErrorCase& c, std::ostream* out) {
  *out << c.name;
}

class ScriptErrors : public ::testing::TestWithParam<ScriptErrorCase> {};

TEST_P(ScriptErrors, StopTheRunWithTheLineAndAMessage) {
  const ScriptErrorCase& c = GetParam();
  auto run = RunScenario(c.script, {"--scene", "1"}, {c.message});
  EXPECT_EQ(run.status, 2) << c.script;
  EXPECT_NE(run.output.find(std::string("script.txt: ") + c.message), std::string::npos)
      << run.output;
}

const ScriptErrorCase kScriptErrors[] = {
    {"NoObject", "call /Nobody Ping\n", "line 1: call: no object at /Nobody"},
    {"NoOperation", "call @DebuggerObj Dance\n", "line 1: call: no operation 'Dance'"},
    {"UnknownCommand", "fly away\n", "line 1: unknown command fly"},
    {"NotANumber", "wait soon\n", "line 1: not a number: soon"},
    {"WaitNan", "frames 1\nwait nan\n", "line 2: not a number: nan"},
    {"WaitBackwards", "wait -1\n", "line 1: wait runs from 0 to 3600 s at this frame time: -1"},
    {"WaitForAYear", "wait 31536000\n",
     "line 1: wait runs from 0 to 3600 s at this frame time: 31536000"},
    {"FramesBackwards", "frames -1\n", "line 1: not a whole number from 0 to 216000: -1"},
    {"FramesPastTwoToThe32", "frames 4294967297\n",
     "line 1: not a whole number from 0 to 216000: 4294967297"},
    {"FramesFraction", "frames 1.5\n", "line 1: not a whole number from 0 to 216000: 1.5"},
    {"FramesExtraArgument", "frames 1 2\n", "line 1: usage: frames N"},
    {"QuitExtraArgument", "quit now\n", "line 1: usage: quit"},
    {"MoveNan", "move /OfflineReward 0 nan 0\n", "line 1: not a number: nan"},
    {"StickInfinite", "stick 0 inf\n", "line 1: not a number: inf"},
    {"StickExtraArgument", "stick 0 0 0\n", "line 1: usage: stick X Y"},
    {"ClockNan", "clock +nan\n", "line 1: not a number: +nan"},
    {"ClockPastACentury", "clock +1e300\n", "line 1: +1e300 is beyond 3.15576e+09 either way"},
    {"MoveBeyondAFloat", "move /OfflineReward 0 0 1e39\n",
     "line 1: 1e39 is beyond 3.40282e+38 either way"},
    {"IntBeyondRange", "set /MainMenueManager CharacterIndex 2147483648\n",
     "line 1: set: expected a whole number from -2147483648 to 2147483647, got 2147483648"},
    {"FloatBeyondRange", "set /OfflineReward DelayTime 1e39\n",
     "line 1: set: expected a number within the range of a float, got 1e+39"},
    {"NumberThatIsNotJson", "set /OfflineReward DelayTime 3 seconds\n",
     "line 1: not a JSON value: 3 seconds"},
    {"TextAfterAQuotedArgument", "call @DebuggerObj Print \"hello\" world\n",
     "line 1: not a JSON value: \"hello\" world"},
    {"ArgumentToNoArgumentOperation", "call /OfflineReward CollectOfflineReward now\n",
     "line 1: CollectOfflineReward takes no argument"},
    {"UnclosedQuote", "frames 1\ncall @DebuggerObj Print \"level # 2\n",
     "line 2: a quote is not closed"},
    {"DumpToAFullDisk", "dump /dev/full\n",
     "line 1: cannot write the state dump to /dev/full: No space left on device"},
    {"DumpToAFolder", "dump .\n", "line 1: cannot write the state dump to .: Is a directory"},
};
// The name becomes part of the test's name, so each must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(HeadlessRun, ScriptErrors, ::testing::ValuesIn(kScriptErrors),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HeadlessRun, QuotesCommentsAndAByteOrderMark) {
  // The byte order mark has a literal of its own because a hex escape takes every hex digit after
  // it: joined to "call", \xBF would swallow the "c" and the "a".
  auto run = RunScenario(
      "\xEF\xBB\xBF"
      "call @DebuggerObj Print \"level #1, \\\"quoted\\\"\"  # the comment starts here\n"
      "key down Left Shift\n"
      "quit\n",
      {"--scene", "1"});
  ASSERT_EQ(run.status, 0) << run.output;
  // The # inside the quotes is kept and the escaped quotes come out plain. The closing line feed
  // shows that nothing of the trailing comment was printed.
  EXPECT_NE(run.Log().find("\tinfo\tlevel #1, \"quoted\"\n"), std::string::npos) << run.Log();
}

TEST(HeadlessRun, ScriptsThatCannotBeRead) {
  // One path does not exist; the other is a folder, which Linux lets a program open for reading
  // but not read as a file.
  for (const char* script : {"/nonexistent/script.txt", "/tmp"}) {
    auto run = RunScenario("quit\n", {"--script", script});
    EXPECT_EQ(run.status, 2) << script;
    EXPECT_NE(
        run.output.find(std::string("bad value for --script: cannot read the script ") + script),
        std::string::npos)
        << run.output;
  }
}

TEST(HeadlessRun, ALogThatCannotBeWrittenIsRefusedAtStart) {
  // /dev/full opens normally and fails on writing, so a check that only opened the log would miss
  // it.
  auto run = RunScenario("quit\n", {"--log", "/dev/full"});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.output.find("bad value for --log: cannot write the log file /dev/full: No space "
                            "left on device"),
            std::string::npos)
      << run.output;
}

TEST(HeadlessRun, BrokenContentExitsWithTheFileObjectAndField) {
  auto run = RunScenario("quit\n", {"--content", SR_TEST_DATA_DIR "/broken_content"},
                         {"content error: scenes/boot.json"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("scenes/boot.json: object /Boot: field DebuggerObj.volume: unknown "
                            "field of DebuggerObj"),
            std::string::npos)
      << run.output;
}

// A field name with an escape sequence and a line feed cannot forge a line or colour
// the terminal: the message comes out escaped, as in the log.
TEST(HeadlessRun, ContentErrorsReachTheTerminalEscaped) {
  const test::TempDir folder("escaped");
  const std::filesystem::path content = folder / "content";
  // Copied so that the data folder shared with the test above stays as it is; only boot.json is
  // replaced here.
  std::filesystem::copy(SR_TEST_DATA_DIR "/broken_content", content,
                        std::filesystem::copy_options::recursive);
  std::ofstream(content / "scenes/boot.json")
      << R"({"objects": [{"name": "Boot", "components": [{"type": "DebuggerObj",
           "fields": {"\u001b[31m\nforged": 3}}]}]})";
  auto run = RunScenario("quit\n", {"--content", content.string()}, {"content error:"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.output.find('\x1b'), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("content error: scenes/boot.json: object /Boot: field "
                            "DebuggerObj.\\e[31m\\nforged: unknown field"),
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
  // Compared as floats, since 133.33333 has no exact binary form.
  EXPECT_FLOAT_EQ(store["totalCash"]["value"].get<float>(), 133.33333f);

  // A word, one more than the largest int, and an infinity: each is refused as an option, with
  // status 2.
  for (const char* assignment : {"x=int:lots", "x=int:2147483648", "x=float:inf"}) {
    auto bad = RunScenario("quit\n", {"--pref", assignment});
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.output.find(std::string("bad value for --pref: ") + assignment + ": not a"),
              std::string::npos)
        << bad.output;
  }
}

// Bytes that are not UTF-8 (a stored name, a downloaded link) are replaced in the dump;
// the rest of the dump is all there.
TEST(HeadlessRun, TheDumpSurvivesBytesThatAreNotUtf8) {
  auto run = RunScenario("dump d.json\nquit\n", {"--pref", "name=string:Ann\xFF\xFE"});
  ASSERT_EQ(run.status, 0) << run.output;
  auto dump = run.Dump("d.json");
  // Neither byte can occur in UTF-8, and each gets a replacement character of its own.
  EXPECT_EQ(dump["store"]["name"]["value"], "Ann\uFFFD\uFFFD");
  EXPECT_FALSE(dump["objects"].empty());
}
// The run's log is checked for error lines whether or not the run ends well: here the
// store is unreadable, which is logged and the run goes on with an empty store.
TEST(HeadlessRun, AScenarioFailsOnAnErrorLineItDoesNotDeclare) {
  const test::TempDir folder("unreadable-store");
  // Static, for the failure checks cannot reach a local.
  static std::string data;
  // Assigned apart from the declaration, because a static's initialiser runs once and a repeated
  // test would keep the first folder's path.
  data = folder.path().string();
  std::ofstream(data + "/prefs.sqlite") << "not a database";
  // Passes only if the statement raises exactly one non-fatal failure and its message contains
  // this text.
  EXPECT_NONFATAL_FAILURE(RunScenario("quit\n", {"--data-dir", data}),
                          "the run logged an error it was not expected to");
  // Written again so that this run also meets an unreadable store, whatever the first run left in
  // the folder.
  std::ofstream(data + "/prefs.sqlite") << "not a database";
  auto declared = RunScenario("quit\n", {"--data-dir", data}, {"cannot be read"});
  EXPECT_EQ(declared.status, 0) << declared.output;
  EXPECT_NONFATAL_FAILURE(RunScenario("quit\n", {}, {"an error never logged"}),
                          "the run logged no error with: an error never logged");
}

}  // namespace
