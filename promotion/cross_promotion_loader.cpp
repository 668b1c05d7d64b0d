#include "promotion/cross_promotion_loader.h"

#include "engine/base/log.h"
#include "engine/platform/http_request.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_download.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "promotion/promotion_settings.h"

void CrossPromotionLoader::Awake() {
  if (AndroidUrlPromo.empty() && IOSUrlPromo.empty())
    DefaultAddresses(AndroidUrlPromo, IOSUrlPromo);
  urlPromo = AndroidUrlPromo;
}

void CrossPromotionLoader::Start() {
  Invoke("StartDownLoading", Delay);
  if (engine::Button* button = TapTarget())
    button->onClick.AddListener([this] { OpenLinkcrossPromotionData(); });
}

void CrossPromotionLoader::StartDownLoading() {
  StartRoutine(GetText());
}

engine::Routine CrossPromotionLoader::Await(std::shared_ptr<engine::HttpRequest> request,
                                            bool& succeeded) {
  co_await engine::Wait::Until([request] { return request->isDone(); });
  succeeded = request->result() == engine::HttpResult::Success;
  if (!succeeded) engine::Log::Info(request->error());
}

engine::Routine CrossPromotionLoader::GetText() {
  auto request = engine::HttpRequest::Get(urlPromo);
  bool succeeded = false;
  co_await Await(request, succeeded);
  if (succeeded) LoadcrossPromotionData(request->text());
}

engine::Routine CrossPromotionLoader::DownloadSprite(
    std::string link, std::function<void(std::shared_ptr<engine::Sprite>)> deliver) {
  auto request = engine::GetTexture(link);
  bool succeeded = false;
  co_await Await(request, succeeded);
  if (succeeded)
    deliver(engine::Sprite::Create(engine::DownloadedTexture(*request), engine::Vec2(0.5f)));
}

void CrossPromotionLoader::LogMalformed(size_t line, const std::string& record) {
  engine::Log::Warning("Malformed data at line " + std::to_string(line) + ": " + record);
}
