#pragma once
// A world with a local web server for the cross promotion: pictures to show promotions
// on, the running app's identifier fixed, short download limits, and frames stepped a
// millisecond apart while downloads run in real time.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "engine/platform/app_settings.h"
#include "engine/platform/http_request.h"
#include "engine/platform/url_opener.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/gif_player.h"
#include "engine/ui/image.h"
#include "local_http_server.h"

namespace test {

class PromotionTest : public ::testing::Test {
 protected:
  static constexpr const char* kOwnApp = "com.stardustriders.game";

  PromotionTest() {
    engine::AppSettings own;
    own.identifier = kOwnApp;
    own.title = engine::AppInfo::settings().title;
    own.screenSize = engine::AppInfo::settings().screenSize;
    engine::AppInfo::Set(own);
    engine::HttpSettings limits;
    limits.connectTimeout = 1.5f;
    limits.totalTimeout = 1.5f;
    limits.maxBodyBytes = 40000;
    engine::Http::Configure(limits);
    engine::Url::SetLaunchEnabled(false);
    server.Serve("/still.png", ContentBytes("promotion/icon_star_quest.png"));
    server.Serve("/other.png", ContentBytes("promotion/icon_pony_dash.png"));
    server.Serve("/moving.gif", gif);
  }
  ~PromotionTest() override {
    engine::Http::Configure(engine::HttpSettings());
    engine::AppSettings restored;
    restored.identifier = savedIdentifier;
    restored.title = engine::AppInfo::settings().title;
    restored.screenSize = engine::AppInfo::settings().screenSize;
    engine::AppInfo::Set(restored);
  }

  // A hidden picture, as the menu has them: an image, a GIF player and a button.
  engine::SceneObject* Picture(const char* name) {
    engine::SceneObject* o = world.CreateObject(name);
    o->AddComponent<engine::Image>();
    o->AddComponent<engine::GifPlayer>()->playOnEnable = false;
    o->AddComponent<engine::Button>();
    o->SetActive(false);
    return o;
  }
  // A promotion of type T downloading the manifest at `path` of the server.
  template <class T>
  T* Promotion(const std::string& path) {
    T* promotion = world.CreateObject("Promotion")->AddComponent<T>();
    promotion->urlPromo = server.Url(path);
    return promotion;
  }

  // Steps frames a millisecond apart until `done` (at most 10 s of real time); the
  // frames stepped.
  int RunUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    int frames = 0;
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      world.Step(kFrame);
      ++frames;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(done()) << "not done after 10 s";
    return frames;
  }
  // Until no download has run for a few frames: manifests and their pictures.
  void RunUntilDownloaded() {
    int idle = 0;
    RunUntil([&] { return (idle = engine::Http::inFlight() == 0 ? idle + 1 : 0) > 10; });
  }
  void RunFor(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) world.Step(kFrame);
  }
  std::string LastOpened() const {
    const auto& opened = engine::Url::opened();
    return opened.empty() ? "" : opened.back();
  }
  size_t OpenedCount() const { return engine::Url::opened().size(); }
  static const std::shared_ptr<engine::Sprite>& Shown(engine::SceneObject* picture) {
    return picture->GetComponent<engine::Image>()->sprite();
  }
  static void Tap(engine::SceneObject* picture) {
    picture->GetComponent<engine::Button>()->Press();
  }

  static constexpr float kFrame = 1.0f / 60;
  const std::string gif = ContentBytes("promotion/banner_star_quest.gif");
  const std::string savedIdentifier = engine::AppInfo::identifier();
  LocalHttpServer server;
  engine::World world;
};

}  // namespace test
