/*
 * Fills per-slot pictures, links and identifiers from the manifest, one download routine per
 * well-formed record, and begins showing when the delivered count equals the number of slots. The
 * running app's own entries are downloaded and counted like the others, and are passed over only
 * when a slot is chosen. indexAds is the unwrapped rotation counter, while
 * crossPromotionData.index holds the slot the rotation last chose, which is the one a tap opens.
 */
#include "promotion/cross_promotion_icon.h"

#include "engine/base/log.h"
#include "engine/platform/app_settings.h"
#include "engine/platform/http_request.h"
#include "engine/platform/url_opener.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_download.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "promotion/promotion_manifest.h"
#include "promotion/promotion_settings.h"

namespace {
constexpr float kFirstStep = 0.1f;
constexpr float kRotation = 5;
}  // namespace

void CrossPromotionIcon::DefaultAddresses(std::string& android, std::string& ios) const {
  if (const PromotionSettings* settings = PromotionSettings::Find()) {
    android = settings->iconManifestAndroid;
    ios = settings->iconManifestIos;
  }
}

// Without an image there is no button, and Start then adds no tap listener.
engine::Button* CrossPromotionIcon::TapTarget() {
  engine::Image* image = promoImage.get();
  return image ? &image->gameObject().RequiredComponent<engine::Button>("Button for taps")
               : nullptr;
}

void CrossPromotionIcon::LoadcrossPromotionData(const std::string& url) {
  // Empty lines are kept, so a slot number is also the zero-based line number in the manifest.
  const std::vector<std::string> records = BeginLoad(url, true);
  const size_t n = records.size();
  crossPromotionData = CrossPromotionData{};
  crossPromotionData.sprite.resize(n);
  crossPromotionData.links.resize(n);
  crossPromotionData.identifier.resize(n);
  for (size_t i = 0; i < n; ++i) {
    const auto fields = PromotionManifest::Fields(records[i]);
    if (fields.size() < PromotionManifest::kFieldCount) {
      LogMalformed(i, records[i]);
      continue;
    }
    StartRoutine(GetTextureRequest(static_cast<int>(i), fields[1], fields[2], fields[0],
                                   [this](const Info& item) {
                                     crossPromotionData.sprite[item.index] = item.sprite;
                                     crossPromotionData.links[item.index] = item.applink;
                                     crossPromotionData.identifier[item.index] = item.appidentifier;
                                     if (++delivered_ == slotCount()) ShowcrossPromotionData();
                                   }));
  }
  EndLoad();
}

engine::Routine CrossPromotionIcon::GetTextureRequest(int number, std::string spritelink,
                                                      std::string applink,
                                                      std::string appIdentifier, Deliver callback) {
  auto request = engine::GetTexture(spritelink);
  co_await Finished(request);
  if (auto picture = PictureOf(*request))
    callback(Info{number, std::move(picture), applink, appIdentifier});
}

bool CrossPromotionIcon::IsOwn(int slot) const {
  return crossPromotionData.identifier[slot] == engine::AppInfo::identifier();
}

// Tests at most n slots from the counter on, leaving the counter on the slot returned. With n = 3,
// indexAds = 4 and slot 1 being this app, it passes 4, stops at 5 and returns 2.
int CrossPromotionIcon::NextOtherApp() {
  const int n = slotCount();
  for (int tries = 0; tries < n; ++tries, ++indexAds)
    if (!IsOwn(indexAds % n)) return indexAds % n;
  // Every entry is this app: the counter is back where it was, and nothing changes.
  indexAds -= n;
  return -1;
}

void CrossPromotionIcon::ShowcrossPromotionData() {
  const int n = slotCount();
  engine::Image* image = promoImage.get();
  if (n == 1) {
    if (!image || IsOwn(0)) return;
    image->gameObject().SetActive(true);
    image->SetSprite(crossPromotionData.sprite[0]);
    return;
  }
  if (!image) {
    engine::Log::Warning("Image View Null");
    return;
  }
  // The first picture is the last entry that is not this app.
  for (int i = 0; i < n; ++i)
    if (!IsOwn(i)) indexAds = i;
  image->gameObject().SetActive(true);
  image->SetSprite(crossPromotionData.sprite[indexAds]);
  // The first turn finds the counter still on the slot just shown, so it sets the same picture
  // again and records it for taps; the next slot comes 5 s later.
  InvokeRepeating("repeatcrossPromotionData", kFirstStep, kRotation);
}

void CrossPromotionIcon::repeatcrossPromotionData() {
  const int n = slotCount();
  if (engine::Image* image = promoImage.get(); image && n > 0) {
    // Looks at the slot under the counter before this app's entries are skipped; a slot with no
    // picture costs a turn and leaves the last one up.
    if (!crossPromotionData.sprite[indexAds % n]) {
      engine::Log::Warning("Sprite Link Down");
    } else if (const int k = NextOtherApp(); k >= 0) {
      crossPromotionData.index = k;
      image->SetSprite(crossPromotionData.sprite[k]);
    }
  }
  // NextOtherApp stops on the slot shown, so this moves past it: with n = 3, a turn that showed
  // slot 2 at count 5 leaves 6, and the next begins at slot 0.
  ++indexAds;
}

void CrossPromotionIcon::OpenLinkcrossPromotionData() {
  const int k = crossPromotionData.index;
  // Slots stay empty until their download arrives.
  if (k < slotCount() && !crossPromotionData.links[k].empty())
    engine::Url::Open(crossPromotionData.links[k]);
}
