/*
 * Checks how ParseScript turns script text into numbered commands. Quotes, comments and blanks
 * interact, so the cases mix them: a # inside quotes is text, outside it starts a comment. Text
 * that cannot be split is reported by a ScriptError that names the line.
 */
#include <gtest/gtest.h>

#include "engine/app/script.h"

namespace {
using engine::ParseScript;
using engine::ScriptError;

TEST(ScriptParse, LinesSplitIntoCommandWordsAndRest) {
  // Words keep their quotes and backslashes as written, and rest is the text after the command
  // without its comment or outer blanks. The last case starts with a UTF-8 byte order mark, which
  // must not become part of the command.
  struct Case {
    const char* text;
    const char* command;
    std::vector<std::string> words;
    const char* rest;
  } cases[] = {
      {"wait 1.5\n", "wait", {"1.5"}, "1.5"},
      {"  frames\t10  # ten frames\r\n", "frames", {"10"}, "10"},
      {"call @Debug Print \"a # b\" # said\n",
       "call",
       {"@Debug", "Print", "\"a # b\""},
       "@Debug Print \"a # b\""},
      {"call @Debug Print \"say \\\"hi\\\" # \\\\\"\n",
       "call",
       {"@Debug", "Print", "\"say \\\"hi\\\" # \\\\\""},
       "@Debug Print \"say \\\"hi\\\" # \\\\\""},
      {"set /A text \"two  blanks\"\n",
       "set",
       {"/A", "text", "\"two  blanks\""},
       "/A text \"two  blanks\""},
      {"\xEF\xBB\xBF"
       "quit\n",
       "quit",
       {},
       ""},
  };
  for (const auto& c : cases) {
    const auto lines = ParseScript(c.text);
    ASSERT_EQ(lines.size(), 1u) << c.text;
    EXPECT_EQ(lines[0].command, c.command) << c.text;
    EXPECT_EQ(lines[0].words, c.words) << c.text;
    EXPECT_EQ(lines[0].rest, c.rest) << c.text;
  }
}

TEST(ScriptParse, BlankAndCommentLinesKeepTheNumbering) {
  // Lines that yield no command still count: wait stands on the fourth line and quit on the sixth,
  // which has no line break.
  const auto lines = ParseScript("# setup\n\n   \nwait 1\n  # more\nquit");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].number, 4);
  EXPECT_EQ(lines[1].number, 6);
}

TEST(ScriptParse, AQuoteLeftOpenNamesItsLine) {
  // In the first text the # falls inside the open quote and so starts no comment; in the second
  // the escaped quote does not close the string.
  for (const char* text :
       {"wait 1\ncall @Debug Print \"level # 2\n", "wait 1\nset /A b \"x\\\"\n"}) {
    try {
      ParseScript(text);
      ADD_FAILURE() << "accepted " << text;
    } catch (const ScriptError& e) {
      EXPECT_STREQ(e.what(), "line 2: a quote is not closed");
    }
  }
}

}  // namespace
