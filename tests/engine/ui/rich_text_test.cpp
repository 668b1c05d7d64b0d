/*
 * Feeds tagged strings to the parser and compares the styled runs it returns, flattened to one
 * line of text, with the line expected in a table. One table holds markup that is understood, the
 * other markup that is wholly or partly kept as text; a separate test covers colour values alone.
 */
#include "engine/ui/rich_text.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {
using engine::ParseRichText;
using engine::TextRun;

// Runs as "text[b,i,#rrggbbaa,size]" joined by "|", for one readable comparison.
std::string Describe(const std::vector<TextRun>& runs) {
  std::ostringstream out;
  for (size_t i = 0; i < runs.size(); ++i) {
    const auto& s = runs[i].style;
    out << (i ? "|" : "") << runs[i].text;
    std::string marks;
    if (s.bold) marks += "b,";
    if (s.italic) marks += "i,";
    if (s.color) {
      // The text is ten characters and a terminator as long as each channel lies within 0 to 1.
      char hex[16];
      // Adding a half rounds to the nearest step: a channel parsed from 80 may come out just under
      // 128 after the multiplication, and plain truncation would then print 7f.
      std::snprintf(hex, sizeof hex, "#%02x%02x%02x%02x,", int(s.color->r * 255 + 0.5f),
                    int(s.color->g * 255 + 0.5f), int(s.color->b * 255 + 0.5f),
                    int(s.color->a * 255 + 0.5f));
      marks += hex;
    }
    if (s.size) marks += std::to_string(int(*s.size)) + ",";
    // Every mark ends in a comma, so the last one is cut off; a run with no style gets no
    // brackets.
    if (!marks.empty()) out << "[" << marks.substr(0, marks.size() - 1) << "]";
  }
  return out.str();
}

struct Case {
  const char* text;
  const char* runs;
};

class RichTextTest : public ::testing::TestWithParam<Case> {};

TEST_P(RichTextTest, SplitsIntoStyledRuns) {
  EXPECT_EQ(Describe(ParseRichText(GetParam().text)), GetParam().runs) << GetParam().text;
}

// Neighbouring runs of equal style are expected as one, so the typewriter case gives "Hi[b]" and
// not "H[b]|i[b]". Six colour digits mean full opacity, printed as ff.
INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextTest,
    ::testing::Values(Case{"plain words", "plain words"},
                      Case{"a <b>bold</b> word", "a |bold[b]| word"},
                      Case{"<B>caps</B>", "caps[b]"}, Case{"<b>x<i>y</i></b>z", "x[b]|y[b,i]|z"},
                      Case{"<color=#ff0000>red</color>", "red[#ff0000ff]"},
                      Case{"<color=\"#00ff0080\">half</color>", "half[#00ff0080]"},
                      Case{"<color=orange>o</color>", "o[#ffa600ff]"},
                      Case{"<size=40>big</size> small", "big[40]| small"},
                      Case{"<size=30><color=blue>a</color>b</size>", "a[#0000ffff,30]|b[30]"},
                      // The typewriter wraps every letter in its own pair of tags.
                      Case{"<b>H</b><b>i</b>!", "Hi[b]|!"}));

INSTANTIATE_TEST_SUITE_P(
    WrittenAsText, RichTextTest,
    ::testing::Values(
        Case{"1 < 2 and 3 > 2", "1 < 2 and 3 > 2"}, Case{"<b>never closed", "<b>never closed"},
        Case{"stray </b> end", "stray </b> end"}, Case{"<u>unknown</u>", "<u>unknown</u>"},
        Case{"<color=#12>bad</color>", "<color=#12>bad</color>"},
        Case{"<color=nocolour>bad</color>", "<color=nocolour>bad</color>"},
        Case{"<size=-3>bad</size>", "<size=-3>bad</size>"}, Case{"<b=1>bad</b>", "<b=1>bad</b>"},
        // Closing the outer tag first: the stray close stays text, the inner style runs on.
        Case{"<b><i>x</b>y</i>", "x</b>y[b,i]"}, Case{"<b", "<b"}));

// Names match whatever their case, and three digits are enough. ASSERT stops the test before `c`
// is compared if parsing failed.
TEST(RichTextColor, ValuesAndNames) {
  engine::Color c;
  ASSERT_TRUE(engine::ParseColorValue("#FFF", c));
  EXPECT_EQ(c, engine::Color(1, 1, 1, 1));
  ASSERT_TRUE(engine::ParseColorValue("Yellow", c));
  EXPECT_EQ(c, engine::Color(1, 1, 0, 1));
  EXPECT_FALSE(engine::ParseColorValue("#ggg", c));
  EXPECT_FALSE(engine::ParseColorValue("", c));
}

}  // namespace
