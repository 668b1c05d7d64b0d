/*
 * Checks that a logged message cannot break the log's layout of one line for each entry. Escaped
 * is tested directly on control characters and malformed UTF-8, and then through a real file that
 * is written, closed and read back. The log is global, so the fixture closes it and the clock is
 * set back after use.
 */
#include "engine/base/log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>
#include "tests/support/temp_dir.h"

namespace {
namespace fs = std::filesystem;
using engine::Log::Escaped;

TEST(LogEscaping, ControlCharactersAndBrokenTextBecomeVisibleEscapes) {
  struct Case {
    const char* message;
    const char* logged;
  } cases[] = {
      {"plain text, caf\xC3\xA9 \xE2\x9C\x93", "plain text, caf\xC3\xA9 \xE2\x9C\x93"},
      {"a\nb\rc\td", "a\\nb\\rc\\td"},
      {"\x1B[31mred", "\\e[31mred"},
      {"bell\x07 start\x01 del\x7F", "bell\\x07 start\\x01 del\\x7f"},
      {"C1 \xC2\x85 and \xC2\x9B", "C1 \\u0085 and \\u009b"},
      {"\xC2\xA0 stays", "\xC2\xA0 stays"},  // no-break space is text
      {"raw \xFF\xFE and \x9B", "raw \\xff\\xfe and \\x9b"},
      {"cut short \xE2\x9C", "cut short \\xe2\\x9c"},
      {"overlong \xC0\xAF, surrogate \xED\xA0\x80",
       "overlong \\xc0\\xaf, surrogate \\xed\\xa0\\x80"},
      {"C:\\path\\n", "C:\\\\path\\\\n"},  // a backslash cannot fake an escape
  };
  for (const Case& c : cases) EXPECT_EQ(Escaped(c.message), c.logged) << c.logged;
}

struct LogFileTest : ::testing::Test {
  test::TempDir folder{"log"};
  fs::path path = folder / "log.txt";
  // Closes the log before the folder member is destroyed, since a destructor's body runs ahead of
  // its members' destructors.
  ~LogFileTest() override { engine::Log::Close(); }
  std::vector<std::string> Lines() {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
};

TEST_F(LogFileTest, OneMessageIsOneLineOfFourFields) {
  std::string error;
  ASSERT_TRUE(engine::Log::OpenFile(path.string(), error)) << error;
  engine::Log::SetClock(7, 1.5);
  // The text after the line break imitates a complete entry with the same clock. Escaping its
  // break and tabs keeps it inside the fourth field.
  engine::Log::Warning("refused \"https://x\n7\t1.500\terror\tforged\"");
  engine::Log::Close();
  const std::vector<std::string> lines = Lines();
  // Stops the test here if a line is missing, because the next check indexes the second one.
  ASSERT_EQ(lines.size(), 2u);  // the opening line, then the message
  EXPECT_EQ(lines[1], "7\t1.500\twarning\trefused \"https://x\\n7\\t1.500\\terror\\tforged\"");
  engine::Log::SetClock(0, 0);
}

TEST_F(LogFileTest, AFileThatCannotBeWrittenIsRefused) {
  struct Case {
    const char* path;
    const char* error;
  } cases[] = {
      {"/dev/full", "cannot write the log file /dev/full: No space left on device"},
      {"/nonexistent/log.txt", "cannot write the log file /nonexistent/log.txt: No such file"},
  };
  // On Linux /dev/full can be opened but fails on writing, so OpenFile has to attempt a write
  // before it reports success.
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(engine::Log::OpenFile(c.path, error)) << c.path;
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

}  // namespace
