/*
 * Tries CheckLinkSettings on the gameplay scene with one link field of its first object changed
 * per case. Each case names the object and field where the fault must appear, or leaves them empty
 * where none is expected. A separate test reads the fault's own text.
 */
#include <gtest/gtest.h>

#include "authoring_content.h"
#include "core/link_settings_check.h"

namespace {
using test::AuthoringCase;
constexpr const char* kScene = "scenes/gameplay.json";
constexpr const char* kFields = "/objects/0/components/0/fields/";

// `json` is the new value as JSON text, so a string brings its own quotes: "\"\"" sets an empty
// link, while "" holds no value at all and serves the case of a link left out. Both must be
// faults.
std::vector<test::ContentEdit> Link(const std::string& field, const std::string& json) {
  return {{kScene, kFields + field, json}};
}

class LinkSettings : public ::testing::TestWithParam<AuthoringCase> {};

TEST_P(LinkSettings, AreHttpHttpsOrMarketLinks) {
  engine::ContentChecks checks;
  checks.Add(CheckLinkSettings);
  test::AuthoringContent().ExpectFault(GetParam(), checks);
}

// The sound fixture holds one link of each allowed scheme.
INSTANTIATE_TEST_SUITE_P(
    Cases, LinkSettings,
    ::testing::Values(AuthoringCase{"Sound", {}, "", "", ""},
                      AuthoringCase{"Script", Link("StorePageLink", "\"javascript:alert(1)\""),
                                    kScene, "/GameManager", "StorePageLink"},
                      AuthoringCase{"LocalFile",
                                    Link("PrivacyPolicyLink", "\"file:///etc/passwd\""), kScene,
                                    "/GameManager", "PrivacyPolicyLink"},
                      AuthoringCase{"NoScheme",
                                    Link("MoreGamesLink", "\"stardust-riders.example\""), kScene,
                                    "/GameManager", "MoreGamesLink"},
                      AuthoringCase{"Empty", Link("MoreGamesLink", "\"\""), kScene, "/GameManager",
                                    "MoreGamesLink"},
                      AuthoringCase{"LeftOut", Link("MoreGamesLink", ""), kScene, "/GameManager",
                                    "MoreGamesLink"}),
    test::CaseName);

// A link is outside text: the fault quotes it escaped, so it cannot forge a log line.
TEST(LinkSettingsFault, QuotesTheLinkEscaped) {
  test::AuthoringContent content;
  // In this raw string \n is a backslash and an n; JSON reads the pair as a line break, so the
  // link itself holds a real one.
  content.Apply({kScene, std::string(kFields) + "StorePageLink", R"("https://x\nforged")"});
  engine::ContentChecks checks;
  checks.Add(CheckLinkSettings);
  engine::ContentLibrary library(content.root());
  const auto faults = engine::ValidateContent(library, checks);
  // Stops the test unless there is exactly one fault, as faults[0] is read below.
  ASSERT_EQ(faults.size(), 1u);
  // The text must show the link in quotes with the break written as backslash and n again, and the
  // next check makes sure that no real line break is left anywhere in it.
  EXPECT_NE(std::string(faults[0].what()).find(R"("https://x\nforged")"), std::string::npos)
      << faults[0].what();
  EXPECT_EQ(std::string(faults[0].what()).find('\n'), std::string::npos);
}

}  // namespace
