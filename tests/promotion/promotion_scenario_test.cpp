// The menu headless with the sample promotion (content/promotion) served by a local web
// server: both rotations run on the real content, skipping this game's own icon, and
// taps open the store links of what is shown.
#include <gtest/gtest.h>

#include <sys/resource.h>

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

// Lowers the limit of open files, for this process and those it starts, while it lives.
class FileLimit {
 public:
  explicit FileLimit(rlim_t files) {
    getrlimit(RLIMIT_NOFILE, &saved_);
    rlimit lowered = saved_;
    lowered.rlim_cur = files;
    setrlimit(RLIMIT_NOFILE, &lowered);
  }
  ~FileLimit() { setrlimit(RLIMIT_NOFILE, &saved_); }

 private:
  rlimit saved_{};
};

// Both promotions list a thousand slow pictures while the player turns the sound off:
// the pictures wait their turn for a few sockets, so the store keeps the files it needs
// to write even under a limit of open files far below the usual 1,024 (the game needs
// about 48 of its own; the two manifests would hold 128 sockets at once unqueued).
TEST(PromotionScenario, AThousandPicturesLeaveTheStoreTheFilesItNeeds) {
  test::LocalHttpServer server;
  server.Serve("/slow.png", test::LocalHttpServer::Reply::Stalled(
                                2, test::ContentBytes("promotion/icon_pony_dash.png")));
  std::string manifest;
  for (int i = 0; i < 1000; ++i)
    manifest += "app." + std::to_string(i) + "<next>" +
                server.Url("/slow.png?" + std::to_string(i)) + "<next>market://app." +
                std::to_string(i) + "\n";
  server.Serve("/many.txt", manifest);
  const std::string many = server.Url("/many.txt");
  test::ScenarioRun run;
  {
    const FileLimit limit(96);
    run = test::RunScenario(
        "set @CrossPromotionGif urlPromo " + many + "\nset @CrossPromotionIcon urlPromo " + many +
            "\nwait 0.2\ndownloads 1\n"
            "tap /Canvas/MainMenuePanel/SettingsButton\nwait 0.5\n"
            "tap /Canvas/SettingsPanel/SoundRow/SoundToggle\nwait 0.5\ndump settings.json\nquit\n",
        {"--scene", "1", "--pref", "TutorialCompleted=int:1"});
  }
  ASSERT_EQ(run.status, 0) << run.output;
  const auto dump = run.Dump("settings.json");
  EXPECT_GT(dump["downloads"]["inFlight"], 0);  // the pictures were still downloading
  EXPECT_EQ(dump["store"]["Sound"]["value"], "Off");
  EXPECT_EQ(run.Log().find("cannot write"), std::string::npos) << run.Log();
}

}  // namespace
