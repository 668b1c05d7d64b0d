// The main menu in a window with its promotions served by a local web server: the
// banner plays its GIF, then shows its still picture; the icon skips this game's own
// entry and moves on to the next app; taps open the store links of what is shown.
#include <gtest/gtest.h>

#include <string>

#include "local_http_server.h"
#include "windowed.h"

namespace {
namespace fs = std::filesystem;
using nlohmann::json;
using test::Rgb;
using test::Shot;

bool Violet(Rgb c) {  // the GIF's night sky, the star quest icon
  return c.b > c.r && c.r > c.g + 20 && c.b > 80;
}
bool Warm(Rgb c) {  // the pony dash sunset and icon
  return c.r > 200 && c.g > 70 && c.b < 190 && c.r > c.b + 40;
}

TEST(PromotionScreenshots, BannerAndIconRotateFromALocalServer) {
  if (!test::HasXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  test::LocalHttpServer server;
  for (const char* file : {"banner_star_quest.gif", "banner_pony_dash.png", "icon_star_quest.png",
                           "icon_pony_dash.png", "icon_stardust_riders.png"})
    server.Serve(std::string("/") + file, test::ContentBytes(std::string("promotion/") + file));
  auto record = [&](const std::string& app, const std::string& picture) {
    return app + "<next>" + server.Url("/" + picture) + "<next>market://details?id=" + app;
  };
  server.Serve("/banner.txt", record("app.starquest", "banner_star_quest.gif") + "\n" +
                                  record("app.ponydash", "banner_pony_dash.png") + "\n");
  server.Serve("/icon.txt", record("app.starquest", "icon_star_quest.png") + "\n" +
                                record("com.stardustriders.game", "icon_stardust_riders.png") +
                                "\n" + record("app.ponydash", "icon_pony_dash.png"));

  const fs::path dir = test::ScreenshotFolder("promotion");
  RecordProperty("screenshots", dir.string());
  const int status = test::RunWindowed(
      dir,
      "set @CrossPromotionGif urlPromo " + server.Url("/banner.txt") + "\n" +
          "set @CrossPromotionIcon urlPromo " + server.Url("/icon.txt") + "\n" +
          "wait 0.2\ndownloads\nwait 0.3\nscreenshot gif.png\ndump gif.json\n"
          "wait 0.3\nscreenshot gif2.png\ntap /Canvas/MainMenuePanel/PromoBanner\n"
          "wait 4\nscreenshot still.png\ndump still.json\n"
          "tap /Canvas/MainMenuePanel/PromoBanner\ntap /Canvas/MainMenuePanel/PromoIcon\n"
          "wait 1\nscreenshot icon.png\ndump icon.json\ntap /Canvas/MainMenuePanel/PromoIcon\n"
          "dump taps.json\nquit\n",
      "--scene 1 --pref TutorialCompleted=int:1");
  ASSERT_EQ(status, 0) << test::ReadText(dir / "stderr.txt") << test::ReadText(dir / "log.txt");
  auto shot = [&](const std::string& name) {
    return Shot{test::LoadPicture(dir / (name + ".png")),
                json::parse(test::ReadText(dir / (name + ".json")))};
  };
  const std::string banner = "/Canvas/MainMenuePanel/PromoBanner";
  const std::string icon = "/Canvas/MainMenuePanel/PromoIcon";
  const Shot gif = shot("gif"), still = shot("still"), next = shot("icon");
  EXPECT_GT(gif.Share(banner, Violet), 0.4);
  EXPECT_LT(gif.Share(banner, Warm), 0.05);
  EXPECT_GT(gif.Share(icon, Warm), 0.4);  // the last entry that is not this game
  // The GIF plays: its stars twinkle between two shots.
  const test::Picture later = test::LoadPicture(dir / "gif2.png");
  int changed = 0;
  for (int y = 0; y < later.height; ++y)
    for (int x = 0; x < later.width / 2; ++x) {
      const Rgb a = gif.picture.At(x, y), b = later.At(x, y);
      changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60 ? 1 : 0;
    }
  EXPECT_GT(changed, 100);
  EXPECT_GT(still.Share(banner, Warm), 0.2);
  EXPECT_LT(still.Share(banner, Violet), 0.1);
  EXPECT_GT(next.Share(icon, Violet), 0.4);
  EXPECT_EQ(json::parse(test::ReadText(dir / "taps.json"))["device"]["openedUrls"],
            json({"market://details?id=app.starquest", "market://details?id=app.ponydash",
                  "market://details?id=app.ponydash", "market://details?id=app.starquest"}));
}

}  // namespace
