/*
 * Splits the manifest text into slots, downloads each well-formed slot's picture or GIF in its own
 * routine, and shows the results on one image. Results land in vectors that share the slot number,
 * so all are sized alike before a routine starts. Delivered counts arrivals, and the last one
 * starts the display: one slot is shown once, several rotate on a timer. A malformed record or
 * failed download delivers nothing, so the count then falls short and the display is not started.
 */
#include "promotion/cross_promotion_gif.h"

#include <algorithm>
#include <cctype>

#include "engine/platform/http_request.h"
#include "engine/platform/url_opener.h"
#include "engine/render/gif_download.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_download.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/gif_player.h"
#include "engine/ui/image.h"
#include "promotion/promotion_manifest.h"
#include "promotion/promotion_settings.h"

namespace {
constexpr float kFirstStep = 0.1f;
constexpr float kRotation = 4;

// Looks at the last four characters only, in any letter case: "a.GIF" counts as a GIF, while
// "a.gif?x=1" is fetched as a still picture.
bool IsGifLink(const std::string& link) {
  constexpr size_t n = 4;
  if (link.size() < n) return false;
  std::string tail = link.substr(link.size() - n);
  std::transform(tail.begin(), tail.end(), tail.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return tail == ".gif";
}
}  // namespace

void CrossPromotionGif::DefaultAddresses(std::string& android, std::string& ios) const {
  if (const PromotionSettings* settings = PromotionSettings::Find())
    android = ios = settings->bannerManifest;
}

engine::Button* CrossPromotionGif::TapTarget() {
  if (!DownloadButton) throw engine::MissingReference("DownloadButton");
  return DownloadButton.get();
}

void CrossPromotionGif::LoadcrossPromotionData(const std::string& url) {
  const std::vector<std::string> records = BeginLoad(url, false);
  const size_t n = records.size();
  AdData = CrossPromotionGifData{};
  AdData.TypeData.resize(n);
  AdData.sprite.resize(n);
  AdData.gif.resize(n);
  AdData.links.resize(n);
  // Kept outside AdData, so the reset above does not reach it and it needs its own sizing to n.
  gifFrames_.assign(n, {});
  for (size_t i = 0; i < n; ++i) {
    const auto fields = PromotionManifest::Fields(records[i]);
    if (fields.size() < PromotionManifest::kFieldCount) {
      LogMalformed(i, records[i]);
      continue;
    }
    // The slot is the record's position, so manifest order holds whatever order the downloads
    // finish in.
    const int slot = static_cast<int>(i);
    if (IsGifLink(fields[1])) {
      StartRoutine(Getgif(slot, fields[1], fields[2], [this](const Info& item) {
        AdData.TypeData[item.index] = "gif";
        AdData.gif[item.index] = item.gif;
        gifFrames_[item.index] = item.gifFrames;
        AdData.links[item.index] = item.applink;
        Delivered();
      }));
    } else {
      StartRoutine(GetTextureRequest(slot, fields[1], fields[2], [this](const Info& item) {
        AdData.TypeData[item.index] = "png";
        AdData.sprite[item.index] = item.sprite;
        AdData.links[item.index] = item.applink;
        Delivered();
      }));
    }
  }
  EndLoad();
}

void CrossPromotionGif::Delivered() {
  // With 3 slots the third arrival makes 3 == 3 and starts the display; BeginLoad sets the count
  // back to 0 for each load.
  if (++delivered_ == static_cast<int>(AdData.links.size())) ShowBannerAds();
}

// The strings are taken by value because the routine outlives the loop pass whose fields they came
// from.
engine::Routine CrossPromotionGif::GetTextureRequest(int number, std::string spritelink,
                                                     std::string applink, Deliver callback) {
  auto request = engine::GetTexture(spritelink);
  co_await Finished(request);
  if (auto picture = PictureOf(*request))
    callback(Info{number, std::move(picture), nullptr, applink, {}});
}

engine::Routine CrossPromotionGif::Getgif(int number, std::string spritelink, std::string applink,
                                          Deliver callback) {
  auto request = engine::GetGif(spritelink);
  co_await Finished(request);
  if (!Succeeded(*request)) co_return;
  const auto gif = engine::DownloadedGif(*request);
  callback(Info{number, nullptr, gif->animation, applink, gif->frames});
}

void CrossPromotionGif::SetImageLayout() {
  if (engine::Image* image = promoImage.get()) image->color = engine::Color(1.0f);
}

void CrossPromotionGif::ShowBannerAds() {
  engine::Image* image = promoImage.get();
  if (!image) return;
  image->color = engine::Color(1.0f);
  image->gameObject().SetActive(true);
  if (AdData.links.size() != 1) {
    InvokeRepeating("repeatBannerAds", kFirstStep, kRotation);
    return;
  }
  if (AdData.TypeData[0] == "png")
    ShowPicture(AdData.sprite[0]);
  else
    PlayGif(0);
}

void CrossPromotionGif::repeatBannerAds() {
  engine::Image* image = promoImage.get();
  if (!image || AdData.links.empty()) return;
  // The counter itself is not wrapped: with 3 slots, AdIndex 4 gives slot 1.
  const int k = AdIndex % static_cast<int>(AdData.links.size());
  AdData.index = k;
  image->gameObject().SetActive(true);
  image->color = engine::Color(1.0f);
  if (AdData.TypeData[k] == "png") {
    // A GIF and a still share one image object, so a player left from an earlier slot is stopped
    // before the still is set.
    if (auto* player = image->gameObject().GetComponent<engine::GifPlayer>()) player->Stop();
    ShowPicture(AdData.sprite[k]);
  } else {
    PlayGif(k);
  }
  ++AdIndex;
}

// Callers must have checked promoImage; it is used here without a test.
void CrossPromotionGif::ShowPicture(const std::shared_ptr<engine::Sprite>& picture) {
  promoImage->SetSprite(picture);
}

void CrossPromotionGif::PlayGif(int slot) {
  engine::SceneObject& holder = promoImage->gameObject();
  auto* player = holder.GetComponent<engine::GifPlayer>();
  if (!player) player = holder.AddComponent<engine::GifPlayer>();
  player->Play(AdData.gif[slot], gifFrames_[slot]);
}

void CrossPromotionGif::OpenLinkcrossPromotionData() {
  // Slots stay empty until their download arrives.
  if (AdData.index < static_cast<int>(AdData.links.size()) && !AdData.links[AdData.index].empty())
    engine::Url::Open(AdData.links[AdData.index]);
}
