/*
 * Runs promotion icons against a local web server and checks which app's picture is shown, which
 * link a tap opens and what is logged. Records name an app, a picture and a store link, and those
 * naming the running app are passed over in the rotation. Each test serves a manifest, ties a
 * promotion to a hidden icon and steps the world until the downloads end. Timing is then checked
 * from the moment the icon appears, with a first step after 0.1 s and further ones 5 s apart.
 */
#include "promotion/cross_promotion_icon.h"

#include <gtest/gtest.h>

#include "engine/base/time.h"
#include "engine/render/sprite.h"
#include "log_messages.h"
#include "tests/promotion/promotion_fixture.h"

namespace {

class CrossPromotionIconTest : public test::PromotionTest {
 protected:
  engine::SceneObject* icon = Picture("Icon");

  CrossPromotionIcon* Icon(const std::string& manifest) {
    server.Serve("/icon.txt", manifest);
    auto* promotion = Promotion<CrossPromotionIcon>("/icon.txt");
    promotion->promoImage = icon->GetComponent<engine::Image>();
    return promotion;
  }
  std::string Record(const std::string& identifier, const std::string& picture) {
    return identifier + "<next>" + server.Url(picture) + "<next>market://" + identifier;
  }
  // The identifier of the app whose picture the icon shows.
  std::string ShownApp(const CrossPromotionIcon& promotion) {
    // The sprite on screen is matched by pointer and not by its pixels, and its position gives the
    // identifier from the parallel list. The result is empty when no entry matches.
    const auto& data = promotion.crossPromotionData;
    for (size_t i = 0; i < data.sprite.size(); ++i)
      if (data.sprite[i] == Shown(icon)) return data.identifier[i];
    return "";
  }
};

TEST_F(CrossPromotionIconTest, TheRunningAppIsSkippedAndTheOthersTakeTurnsEveryFiveSeconds) {
  CrossPromotionIcon* promotion =
      Icon(Record("app.a", "/still.png") + "\n" + Record(kOwnApp, "/moving.gif") + "\n" +
           Record("app.b", "/other.png"));
  EXPECT_GT(RunUntil([&] { return icon->activeSelf(); }), 5);
  const double shown = engine::Time::time();
  EXPECT_EQ(ShownApp(*promotion), "app.b");  // the last entry that is not this app
  RunFor(0.15f);
  EXPECT_EQ(ShownApp(*promotion), "app.b");
  EXPECT_EQ(promotion->crossPromotionData.index, 2);
  Tap(icon);
  EXPECT_EQ(LastOpened(), "market://app.b");

  std::vector<std::string> order;
  for (int step = 1; step <= 4; ++step) {
    // Each wait runs to 0.05 s after a change, measured from when the icon appeared so that
    // rounding doesn't build up. Step 1 ends at 5.15 s, just past the change at 5.1 s, and step 4
    // at 20.15 s.
    RunFor(static_cast<float>(shown + 0.1 + 5 * step + 0.05 - engine::Time::time()));
    order.push_back(ShownApp(*promotion));
  }
  EXPECT_EQ(order, (std::vector<std::string>{"app.a", "app.b", "app.a", "app.b"}));
  Tap(icon);
  EXPECT_EQ(LastOpened(), "market://app.b");
}

TEST_F(CrossPromotionIconTest, OneEntryShowsUnlessItIsTheRunningApp) {
  {
    CrossPromotionIcon* promotion = Icon(Record("app.a", "/still.png"));
    RunUntil([&] { return icon->activeSelf(); });
    RunFor(11);
    EXPECT_EQ(ShownApp(*promotion), "app.a");
    EXPECT_EQ(promotion->indexAds, 0);  // never rotated
    Tap(icon);
    EXPECT_EQ(LastOpened(), "market://app.a");
    // The first promotion is removed and the icon hidden again, as otherwise the icon would still
    // be active from this half and the final check could not hold. The next Icon call serves its
    // manifest at the same path.
    world.Destroy(&promotion->gameObject());
    icon->SetActive(false);
  }
  Icon(Record(kOwnApp, "/still.png"));
  RunUntilDownloaded();
  RunFor(6);
  EXPECT_FALSE(icon->activeSelf());
}

TEST_F(CrossPromotionIconTest, WhenEveryEntryIsTheRunningAppTheFirstStaysOnScreen) {
  CrossPromotionIcon* promotion =
      Icon(Record(kOwnApp, "/still.png") + "\n" + Record(kOwnApp, "/other.png"));
  RunUntil([&] { return icon->activeSelf(); });
  const double shown = engine::Time::time();
  const auto first = promotion->crossPromotionData.sprite[0];
  EXPECT_EQ(Shown(icon), first);
  // Each rotation step, the first just after 0.1 s and then every 5 s, changes nothing.
  for (int step = 0; step < 4; ++step) {
    SCOPED_TRACE(step);
    RunFor(static_cast<float>(shown + 0.1 + 5 * step + 0.05 - engine::Time::time()));
    EXPECT_EQ(Shown(icon), first);
    EXPECT_EQ(promotion->crossPromotionData.index, 0);
    Tap(icon);
    EXPECT_EQ(LastOpened(), std::string("market://") + kOwnApp);
  }
}

TEST_F(CrossPromotionIconTest, ManifestFaultsKeepTheIconHiddenAndAreLogged) {
  struct Case {
    const char* name;
    std::string manifest;
    std::string logged;  // a whole warning line, or part of a download's error line
  } cases[] = {
      // Every line counts: a trailing line feed is an empty, malformed last entry.
      {"trailing-line-feed",
       Record("app.a", "/still.png") + "\n" + Record("app.b", "/other.png") + "\n",
       "warning: Malformed data at line 2: "},
      {"empty", "", "warning: Malformed data at line 0: "},
      {"picture-missing", Record("app.a", "/none.png") + "\n" + Record("app.b", "/other.png"),
       "HTTP error 404"},
  };
  testing::internal::CaptureStderr();
  std::vector<engine::SceneObject*> pictures;
  for (const Case& c : cases) {
    const std::string path = std::string("/") + c.name + ".txt";
    server.Serve(path, c.manifest);
    auto* promotion = Promotion<CrossPromotionIcon>(path);
    pictures.push_back(Picture(c.name));
    promotion->promoImage = pictures.back()->GetComponent<engine::Image>();
  }
  RunUntilDownloaded();
  RunFor(6);
  const auto log = test::LogMessages(testing::internal::GetCapturedStderr());
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_FALSE(pictures[i]->activeSelf());
    const std::string& logged = cases[i].logged;
    const bool warning = logged.starts_with("warning: ");
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [&](const std::string& line) {
      return warning ? line == logged : line.find(logged) != std::string::npos;
    }));
  }
}

TEST_F(CrossPromotionIconTest, AManifestOfLineFeedsWritesAFewWarningsAndCountsTheRest) {
  // 39000 bytes stay under the fixture's limit of 40000, so the manifest arrives whole. Its line
  // feeds part 39001 empty records, of which 64 are kept. The first five get a warning each, and
  // the last line counts the other 64 - 5 = 59.
  CrossPromotionIcon* promotion = Icon(std::string(39000, '\n'));
  testing::internal::CaptureStderr();
  RunUntilDownloaded();
  RunFor(6);
  const auto log = test::LogMessages(testing::internal::GetCapturedStderr());
  EXPECT_EQ(
      log, (std::vector<std::string>{
               "warning: The promotion manifest has more than 64 records; only the first "
               "are used",
               "warning: Malformed data at line 0: ", "warning: Malformed data at line 1: ",
               "warning: Malformed data at line 2: ", "warning: Malformed data at line 3: ",
               "warning: Malformed data at line 4: ", "warning: Malformed data at 59 more lines"}));
  EXPECT_EQ(promotion->crossPromotionData.links.size(), 64u);
  EXPECT_FALSE(icon->activeSelf());
}

TEST_F(CrossPromotionIconTest, ALongMalformedRecordIsLoggedByItsStart) {
  // One line without any separator, again under the body limit. The warning quotes its first 200
  // characters and marks the cut with three dots.
  Icon(std::string(30000, 'x'));
  testing::internal::CaptureStderr();
  RunUntilDownloaded();
  const auto log = test::LogMessages(testing::internal::GetCapturedStderr());
  EXPECT_EQ(log, (std::vector<std::string>{
                     "warning: Malformed data at line 0: " + std::string(200, 'x') + "..."}));
}

TEST_F(CrossPromotionIconTest, SeveralEntriesWithoutAnImageAreReported) {
  CrossPromotionIcon* promotion =
      Icon(Record("app.a", "/still.png") + "\n" + Record("app.b", "/other.png"));
  promotion->promoImage.Reset();
  testing::internal::CaptureStderr();
  RunUntilDownloaded();
  RunFor(6);
  const auto log = test::LogMessages(testing::internal::GetCapturedStderr());
  // Six seconds would cover more than one rotation step, so a count of one shows that the warning
  // isn't repeated. The index staying at 0 shows that no rotation began.
  EXPECT_EQ(std::count(log.begin(), log.end(), "warning: Image View Null"), 1);
  EXPECT_EQ(promotion->indexAds, 0);
}

}  // namespace
