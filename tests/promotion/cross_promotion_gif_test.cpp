/*
 * Runs promotion banners against a local web server and checks what they show, open and log. A
 * manifest holds one record a line, its fields parted by "<next>": a name, a picture address and a
 * store link. Each test serves its manifest and pictures, wires a promotion to a hidden banner,
 * then steps the world while the downloads run in real time. The banner turning active is the sign
 * that loading has succeeded. Log capture has to begin before the frames that write the messages.
 */
#include "promotion/cross_promotion_gif.h"

#include <gtest/gtest.h>

#include "crafted_pictures.h"
#include "engine/base/time.h"
#include "engine/platform/gif.h"
#include "engine/render/sprite.h"
#include "log_messages.h"
#include "tests/promotion/promotion_fixture.h"

namespace {
using Reply = test::LocalHttpServer::Reply;

class CrossPromotionGifTest : public test::PromotionTest {
 protected:
  // The base class is built before this initializer runs, so the world that Picture creates the
  // object in already exists. The banner starts hidden, and the tests wait for the promotion to
  // activate it.
  engine::SceneObject* banner = Picture("Banner");

  // No frame is stepped in here, so a test can still replace the served reply or reset a reference
  // before the promotion first runs.
  CrossPromotionGif* Banner(const std::string& path, const std::string& manifest) {
    server.Serve(path, manifest);
    auto* promotion = Promotion<CrossPromotionGif>(path);
    promotion->promoImage = banner->GetComponent<engine::Image>();
    promotion->DownloadButton = banner->GetComponent<engine::Button>();
    return promotion;
  }
  std::string Record(const std::string& picture, const std::string& store) {
    return "app<next>" + server.Url(picture) + "<next>" + store;
  }
  engine::GifPlayer* player() { return banner->GetComponent<engine::GifPlayer>(); }
};

TEST_F(CrossPromotionGifTest, ManifestRecordsLandInTheirSlotsWhateverOrderTheyArriveIn) {
  // CR LF line ends, a trailing line feed, extra fields, and ".gif" in capitals, mixed
  // case or followed by a query; the first picture arrives last.
  server.Serve("/first.GIF", Reply::Stalled(0.3f, gif));
  server.Serve("/query.gif", gif);
  server.Serve("/mixed.Gif", gif);
  // Records are split at line feeds alone, so a carriage return stays in a record's last field.
  // That is the store link in three of these records; the second has extra fields after its link,
  // and the return lands there instead.
  const std::string manifest = Record("/first.GIF", "https://a.example/store") + "\r\n" +
                               Record("/still.png", "market://b") + "<next>extra<next>\r\n" +
                               Record("/query.gif?v=2", "market://c") + "\r\n" +
                               Record("/mixed.Gif", "market://d") + "\r\n";
  CrossPromotionGif* promotion = Banner("/banner.txt", manifest);
  const int frames = RunUntil([&] { return banner->activeSelf(); });
  EXPECT_GT(frames, 10);  // frames went on while the slow picture downloaded

  const auto& data = promotion->AdData;
  // The kind comes from the end of the address, in any letter case: ".GIF" and ".Gif" count as
  // GIFs, while "/query.gif?v=2" ends in the query and is handled as a still.
  EXPECT_EQ(data.TypeData, (std::vector<std::string>{"gif", "png", "png", "gif"}));
  EXPECT_EQ(data.links, (std::vector<std::string>{"https://a.example/store\r", "market://b",
                                                  "market://c\r", "market://d\r"}));
  // The lists run in parallel by record number: a moving GIF fills its gif slot and leaves the
  // sprite slot null, as here.
  ASSERT_NE(data.gif[0], nullptr);
  EXPECT_EQ(data.gif[0]->width, 480);
  EXPECT_GT(data.gif[0]->frames.size(), 1u);
  EXPECT_EQ(data.sprite[0], nullptr);
  ASSERT_NE(data.sprite[1], nullptr);
  EXPECT_EQ(data.sprite[1]->size(), engine::Vec2(192, 192));
  EXPECT_EQ(data.sprite[1]->pivot(), engine::Vec2(0.5f));
  ASSERT_NE(data.sprite[2], nullptr);  // the query's GIF shows its first frame as a still
  EXPECT_EQ(data.sprite[2]->size(), engine::Vec2(480, 120));
  EXPECT_NE(data.gif[3], nullptr);
}

TEST_F(CrossPromotionGifTest, AGifAndAStillTakeTurnsEveryFourSecondsAndATapOpensTheOneShown) {
  CrossPromotionGif* promotion =
      Banner("/banner.txt", Record("/moving.gif", "market://gif") + "\n" +
                                Record("/still.png", "market://still") + "\n");
  RunUntil([&] { return banner->activeSelf(); });
  const double shown = engine::Time::time();
  EXPECT_EQ(banner->GetComponent<engine::Image>()->color, engine::Color(1.0f));
  EXPECT_FALSE(player()->isPlaying());  // the first step comes 0.1 s later

  RunFor(0.15f);
  EXPECT_TRUE(player()->isPlaying());
  EXPECT_EQ(promotion->AdData.index, 0);
  Tap(banner);
  EXPECT_EQ(LastOpened(), "market://gif");

  // Waits are measured from the moment the banner appeared, so earlier waits don't shift them. The
  // first step comes at 0.1 s and the next 4 s later, at 4.1 s: this stops at 4.05 s, just before
  // it, and the next wait ends at about 4.15 s, just after.
  RunFor(static_cast<float>(shown + 4.05 - engine::Time::time()));
  EXPECT_TRUE(player()->isPlaying());  // still the GIF just before its 4 s are up
  RunFor(0.1f);
  EXPECT_FALSE(player()->isPlaying());
  EXPECT_EQ(Shown(banner), promotion->AdData.sprite[1]);
  // AdIndex is already one past the entry on screen: 2 while entry 1 shows.
  EXPECT_EQ(promotion->AdIndex, 2);
  Tap(banner);
  EXPECT_EQ(LastOpened(), "market://still");

  RunFor(4);
  EXPECT_TRUE(player()->isPlaying());
  EXPECT_EQ(promotion->AdData.index, 0);
}

TEST_F(CrossPromotionGifTest, ASingleItemShowsAtOnceAndStays) {
  CrossPromotionGif* promotion = Banner("/banner.txt", Record("/still.png", "market://only"));
  RunUntil([&] { return banner->activeSelf(); });
  const auto picture = Shown(banner);
  EXPECT_EQ(picture, promotion->AdData.sprite[0]);
  RunFor(10);
  EXPECT_EQ(Shown(banner), picture);
  EXPECT_EQ(promotion->AdIndex, 0);
  Tap(banner);
  EXPECT_EQ(LastOpened(), "market://only");
}

TEST_F(CrossPromotionGifTest, WithoutAnImageNothingShowsButATapOpensTheFirstLink) {
  CrossPromotionGif* promotion =
      Banner("/banner.txt", Record("/still.png", "market://first") + "\n" +
                                Record("/other.png", "market://second") + "\n");
  promotion->promoImage.Reset();
  // The button sits on an object of its own, because the banner stays hidden throughout this test.
  engine::SceneObject* button = world.CreateObject("DownloadButton");
  promotion->DownloadButton = button->AddComponent<engine::Button>();
  RunFor(0.05f);
  // The opened links are kept outside the fixture and may hold some from earlier tests, so the
  // count is compared and not the last link.
  const size_t opened = OpenedCount();
  Tap(button);  // nothing loaded yet: nothing to open
  EXPECT_EQ(OpenedCount(), opened);
  RunUntilDownloaded();
  RunFor(9);
  EXPECT_EQ(promotion->AdIndex, 0);
  EXPECT_FALSE(banner->activeSelf());
  Tap(button);
  EXPECT_EQ(LastOpened(), "market://first");
}

// Each banner has one fault; none starts its rotation, and each says why in the log.
TEST_F(CrossPromotionGifTest, AnyFailedDownloadOrMalformedRecordKeepsTheBannerHidden) {
  const std::string png = test::ContentBytes("promotion/icon_pony_dash.png");
  // The length is given because the literal contains zero bytes; without it the string would end
  // at the first one.
  server.Serve("/corrupt.gif", std::string("GIF89a\2\0\1\0\0\0\0", 13) + "!\xf9 cut short");
  server.Serve("/wide.png", test::EncodedPicture("png", 5000, 2));
  server.Serve("/frames.gif", test::GifBlocks(4096, 4096, 60));
  server.Serve("/corrupt.png", "not a picture");
  server.Serve("/cut.png", Reply::Cut(png, png.size() / 2));
  // The fixture allows bodies of 40000 bytes and 1.5 s for a download, so 50000 bytes and the 4 s
  // stall below each break one limit.
  server.Serve("/huge.png", std::string(50000, 'x'));
  server.Serve("/stall.png", Reply::Stalled(4, png));
  server.Serve("/empty.gif", "");
  struct Case {
    const char* name;
    std::string manifest;  // empty: the manifest itself is missing
    std::string logged;
  } cases[] = {
      {"missing", "", "HTTP error 404"},
      {"picture-404", Record("/none.png", "s"), "HTTP error 404"},
      {"corrupt-gif", Record("/corrupt.gif", "s"), "cannot decode the response: damaged GIF"},
      {"wide-png", Record("/wide.png", "s"),
       "info: cannot decode the response: the picture is 5000x2, more than 4096 pixels on a side"},
      {"frames-gif", Record("/frames.gif", "s"),
       "info: cannot decode the response: the GIF's 60 frames of 4096x4096 are"},
      {"corrupt-png", Record("/corrupt.png", "s"), "cannot decode the response"},
      {"cut-png", Record("/cut.png", "s"), "/cut.png"},
      {"huge-png", Record("/huge.png", "s"), "larger than 40000 bytes"},
      {"stalled", Record("/stall.png", "s"), "timed out"},
      {"empty-gif", Record("/empty.gif", "s"), "not a GIF: no data"},
      {"control-character", Record(std::string("/still.png\0.gif", 15), "s"),
       "the address holds a control character"},
      {"malformed", "app<next>" + server.Url("/still.png"),
       "warning: Malformed data at line 0: app<next>" + server.Url("/still.png")},
  };
  std::vector<engine::SceneObject*> pictures;
  testing::internal::CaptureStderr();
  for (const Case& c : cases) {
    const std::string path = std::string("/") + c.name + ".txt";
    // A good record follows the faulty one, so the case also shows that one bad record is enough
    // to keep the whole banner hidden.
    CrossPromotionGif* promotion = Banner(path, c.manifest + "\n" + Record("/still.png", "ok"));
    // Banner has just served a manifest at this path; the 404 replaces it before any frame can
    // request it.
    if (c.manifest.empty()) server.Serve(path, Reply::Status(404));
    pictures.push_back(Picture(c.name));
    promotion->promoImage = pictures.back()->GetComponent<engine::Image>();
  }
  RunUntilDownloaded();
  RunFor(5);
  const auto log = test::LogMessages(testing::internal::GetCapturedStderr());
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_FALSE(pictures[i]->activeSelf());
    // The banners load side by side into one log, so each expected text is searched for in all the
    // lines.
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [&](const std::string& line) {
      return line.find(cases[i].logged) != std::string::npos;
    }));
  }
}

TEST_F(CrossPromotionGifTest, AnEmptyManifestShowsNothingAndSaysNothing) {
  CrossPromotionGif* promotion = Banner("/banner.txt", "");
  testing::internal::CaptureStderr();
  RunUntilDownloaded();
  RunFor(5);
  EXPECT_EQ(test::LogMessages(testing::internal::GetCapturedStderr()), std::vector<std::string>{});
  EXPECT_TRUE(promotion->AdData.links.empty());
  EXPECT_FALSE(banner->activeSelf());
}

TEST_F(CrossPromotionGifTest, OnlyTheFirstRecordsOfALongManifestAreDownloaded) {
  std::string manifest(20000, '\n');  // empty records are dropped and count for nothing
  for (int i = 0; i < 70; ++i)
    manifest += Record("/still.png", "market://" + std::to_string(i)) + "\n";
  CrossPromotionGif* promotion = Banner("/banner.txt", manifest);
  testing::internal::CaptureStderr();
  RunUntil([&] { return banner->activeSelf(); });
  // The banner can turn active before a surplus request is made, so the remaining downloads are
  // awaited before the hits are counted.
  RunUntilDownloaded();
  EXPECT_EQ(test::LogMessages(testing::internal::GetCapturedStderr()),
            std::vector<std::string>{
                "warning: The promotion manifest has more than 64 records; only the first are "
                "used"});
  EXPECT_EQ(server.Hits("/still.png"), 64);
  ASSERT_EQ(promotion->AdData.links.size(), 64u);
  EXPECT_EQ(promotion->AdData.links.back(), "market://63");
}

TEST_F(CrossPromotionGifTest, DestroyingTheBannerMidDownloadCancelsItsRequests) {
  server.Serve("/slow.png", Reply::Stalled(5, test::ContentBytes("promotion/icon_pony_dash.png")));
  CrossPromotionGif* promotion = Banner("/banner.txt", Record("/slow.png", "s"));
  RunUntil([&] { return server.Hits("/slow.png") > 0; });
  EXPECT_EQ(engine::Http::inFlight(), 1);
  // This destroys the promotion's own object and not the banner, which is why the banner can still
  // be inspected below. The promotion pointer must not be used after this.
  world.Destroy(&promotion->gameObject());
  RunUntil([] { return engine::Http::inFlight() == 0; });
  RunFor(1);
  EXPECT_FALSE(banner->activeSelf());
}

TEST_F(CrossPromotionGifTest, AMissingDownloadButtonIsReportedAndTheBannerStillLoads) {
  CrossPromotionGif* promotion = Banner("/banner.txt", Record("/still.png", "market://only"));
  promotion->DownloadButton.Reset();
  testing::internal::CaptureStderr();
  world.Step(kFrame);
  const auto log = test::LogMessages(testing::internal::GetCapturedStderr());
  ASSERT_EQ(log.size(), 1u);
  EXPECT_TRUE(log[0].starts_with("error: ")) << log[0];
  EXPECT_NE(log[0].find("DownloadButton"), std::string::npos) << log[0];
  RunUntil([&] { return banner->activeSelf(); });
}

}  // namespace
