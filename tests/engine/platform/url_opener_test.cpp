/*
 * Tests which links may be opened and what is recorded of them. Checked is tried on a table of
 * links, then Open runs with launching off, where its result and the opened() list show the
 * outcome, and last a log file shows how a refused link is written.
 */
#include "engine/platform/url_opener.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/log.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(UrlOpenerTest, OnlyWebAndStoreLinksPass) {
  // Blanks before a link and a carriage return after it are trimmed, but a control character left
  // in it refuses the whole link. A scheme in capitals passes and comes back as written.
  struct Case {
    const char* url;
    const char* opened;  // "" when refused
  } cases[] = {
      {"https://example.com/privacy", "https://example.com/privacy"},
      {"http://example.com", "http://example.com"},
      {"market://details?id=com.game.other", "market://details?id=com.game.other"},
      {"HTTPS://EXAMPLE.COM", "HTTPS://EXAMPLE.COM"},
      // A store link from a manifest with CR LF line ends keeps its carriage return.
      {"  market://details?id=a.b\r", "market://details?id=a.b"},
      {"file:///etc/passwd", ""},
      {"javascript:alert(1)", ""},
      {"intent://scan/#Intent;scheme=zxing;end", ""},
      {"tel:123", ""},
      {"example.com/no-scheme", ""},
      {"https:", ""},
      {"", ""},
      {"https://example.com/a\nb", ""},
      {"https://example.com/\x01", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::Url::Checked(c.url), c.opened) << c.url;
}

TEST(UrlOpenerTest, RecordsWhatItHandsOverWithoutLaunchingHeadless) {
  engine::Url::SetLaunchEnabled(false);
  // opened() is not tied to one test, so growth is counted from here; the refused link must add
  // nothing.
  const size_t before = engine::Url::opened().size();
  EXPECT_TRUE(engine::Url::Open("https://example.com/more-games"));
  EXPECT_FALSE(engine::Url::Open("file:///tmp/x"));
  ASSERT_EQ(engine::Url::opened().size(), before + 1);
  EXPECT_EQ(engine::Url::opened().back(), "https://example.com/more-games");
}

// A link from a downloaded file cannot write log lines of its own or drive the terminal.
TEST(UrlOpenerTest, ARefusedLinkIsLoggedAsOneEscapedLine) {
  const test::TempDir folder("url-log");
  const auto path = folder / "log.txt";
  std::string error;
  ASSERT_TRUE(engine::Log::OpenFile(path.string(), error)) << error;
  EXPECT_FALSE(engine::Url::Open("javascript:x\n0\t0.000\terror\tforged\x1b[2J"));
  engine::Log::Close();
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("\twarning\trefused to open a link that is not http, https or market: "
                            "\"javascript:x\\n0\\t0.000\\terror\\tforged\\e[2J\"\n"),
            std::string::npos)
      << text.str();
  // Raw tabs from the link would match here as a log field; escaped, each is a backslash and a t.
  EXPECT_EQ(text.str().find("\terror\t"), std::string::npos);
}

}  // namespace
