// The menu headless with the sample promotion (content/promotion) served by a local web
// server: both rotations run on the real content, skipping this game's own icon, and
// taps open the store links of what is shown.
#include <gtest/gtest.h>

#include <string>

#include "local_http_server.h"
#include "scenario.h"

namespace {

// A sample manifest with its pictures' addresses moved to the test's server.
std::string Manifest(const std::string& file, const test::LocalHttpServer& server) {
  std::string text = test::ContentBytes("promotion/" + file);
  const std::string local = "http://127.0.0.1:8000/";
  for (size_t at; (at = text.find(local)) != std::string::npos;)
    text.replace(at, local.size(), server.Url("/"));
  return text;
}

TEST(PromotionScenario, TheSamplePromotionRotatesOnTheMenu) {
  test::LocalHttpServer server;
  for (const char* file : {"banner_star_quest.gif", "banner_pony_dash.png", "banner_magic_farm.png",
                           "icon_star_quest.png", "icon_pony_dash.png", "icon_magic_farm.png",
                           "icon_stardust_riders.png"})
    server.Serve(std::string("/") + file, test::ContentBytes(std::string("promotion/") + file));
  server.Serve("/banner.txt", Manifest("banner.txt", server));
  server.Serve("/icon_android.txt", Manifest("icon_android.txt", server));

  // Three banners from 0.1 s after the last download, one each 4 s; the icon starts
  // on the last app that is not this game, then moves on past this game's own entry.
  const auto run = test::RunScenario(
      "set @CrossPromotionGif urlPromo " + server.Url("/banner.txt") + "\n" +
          "set @CrossPromotionIcon urlPromo " + server.Url("/icon_android.txt") + "\n" +
          "wait 0.2\ndownloads\nwait 8.3\ndump promo.json\n"
          "tap /Canvas/MainMenuePanel/PromoBanner\ntap /Canvas/MainMenuePanel/PromoIcon\n"
          "dump taps.json\nquit\n",
      {"--scene", "1", "--pref", "TutorialCompleted=int:1"});
  ASSERT_EQ(run.status, 0) << run.output;
  const auto dump = run.Dump("promo.json");
  const auto banner = test::ObjectAt(dump, "/CrossPromotion/Banner");
  const auto icon = test::ObjectAt(dump, "/CrossPromotion/Icon");
  EXPECT_EQ(test::FieldOf(banner, "CrossPromotionGif", "AdIndex"), 3);
  EXPECT_EQ(test::FieldOf(icon, "CrossPromotionIcon", "indexAds"), 5);
  EXPECT_EQ(test::ObjectAt(dump, "/Canvas/MainMenuePanel/PromoBanner")["activeInHierarchy"], true);
  EXPECT_EQ(test::ObjectAt(dump, "/Canvas/MainMenuePanel/PromoIcon")["activeInHierarchy"], true);
  EXPECT_EQ(run.Dump("taps.json")["device"]["openedUrls"],
            nlohmann::json({"market://details?id=com.stardustriders.magicfarm",
                            "market://details?id=com.stardustriders.starquest"}));
  EXPECT_EQ(run.Dump("taps.json")["downloads"]["inFlight"], 0);
}

}  // namespace
