/*
 * Runs the steps common to the promotions: Awake settles the address, Start schedules the download
 * and hooks up taps, and GetText hands the fetched text to the derived class's
 * LoadcrossPromotionData. That load calls BeginLoad first, since it resets both counters, then
 * LogMalformed for each bad record, then EndLoad. Failed requests are logged and go no further.
 */
#include "promotion/cross_promotion_loader.h"

#include "engine/base/log.h"
#include "engine/platform/http_request.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_download.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "promotion/promotion_manifest.h"
#include "promotion/promotion_settings.h"

void CrossPromotionLoader::Awake() {
  if (AndroidUrlPromo.empty() && IOSUrlPromo.empty())
    DefaultAddresses(AndroidUrlPromo, IOSUrlPromo);
  urlPromo = AndroidUrlPromo;
}

void CrossPromotionLoader::Start() {
  // Scheduled before TapTarget is asked, because that may throw, and the download is then already
  // set up.
  Invoke("StartDownLoading", Delay);
  if (engine::Button* button = TapTarget())
    button->onClick.AddListener([this] { OpenLinkcrossPromotionData(); });
}

void CrossPromotionLoader::StartDownLoading() {
  StartRoutine(GetText());
}

engine::Wait::Awaitable CrossPromotionLoader::Finished(
    const std::shared_ptr<engine::HttpRequest>& request) {
  // The lambda holds its own share of the request, so what it polls lives as long as the wait.
  return engine::Wait::Until([request] { return request->isDone(); });
}

bool CrossPromotionLoader::Succeeded(const engine::HttpRequest& request) {
  if (request.result() == engine::HttpResult::Success) return true;
  engine::Log::Info(request.error());
  return false;
}

std::shared_ptr<engine::Sprite> CrossPromotionLoader::PictureOf(
    const engine::HttpRequest& request) {
  if (!Succeeded(request)) return nullptr;
  return engine::Sprite::Create(engine::DownloadedTexture(request), engine::Vec2(0.5f));
}

engine::Routine CrossPromotionLoader::GetText() {
  auto request = engine::HttpRequest::Get(urlPromo);
  co_await Finished(request);
  if (Succeeded(*request)) LoadcrossPromotionData(request->text());
}

std::vector<std::string> CrossPromotionLoader::BeginLoad(const std::string& text, bool keepEmpty) {
  delivered_ = 0;
  malformed_ = 0;
  PromotionManifest::RecordList list = PromotionManifest::Records(text, keepEmpty);
  if (list.more)
    engine::Log::Warning("The promotion manifest has more than " +
                         std::to_string(PromotionManifest::kMaxRecords) +
                         " records; only the first are used");
  // A member of a local is not moved on return by itself; without std::move the records would be
  // copied.
  return std::move(list.records);
}

// A record may be megabytes long; its start is enough to find it in the manifest.
void CrossPromotionLoader::LogMalformed(size_t line, const std::string& record) {
  constexpr size_t kShown = 200;
  // Counts even when it stays silent, so EndLoad can report the rest: 8 malformed records give 5
  // warnings and "3 more lines".
  if (++malformed_ > PromotionManifest::kMaxWarnings) return;
  const std::string shown = record.size() > kShown ? record.substr(0, kShown) + "..." : record;
  engine::Log::Warning("Malformed data at line " + std::to_string(line) + ": " + shown);
}

void CrossPromotionLoader::EndLoad() {
  if (malformed_ > PromotionManifest::kMaxWarnings)
    engine::Log::Warning("Malformed data at " +
                         std::to_string(malformed_ - PromotionManifest::kMaxWarnings) +
                         " more lines");
}
