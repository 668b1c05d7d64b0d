/*
 * Describes the settings asset and the two promotion components to the engine's reflection by
 * name. PromotionLoader registers what both components share through CrossPromotionLoader and
 * hands back the builder, to which RegisterPromotionTypes adds each component's own fields and
 * operations. The names of the timed methods match the strings passed to Invoke and
 * InvokeRepeating, so a name changed here must be changed there too.
 */
#include "promotion/register_promotion_types.h"

#include "engine/reflect/type_builder.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "promotion/cross_promotion_gif.h"
#include "promotion/cross_promotion_icon.h"
#include "promotion/promotion_settings.h"

namespace {
template <class T>
engine::TypeBuilder<T> PromotionLoader(const std::string& name) {
  engine::TypeBuilder<T> type(name);
  type.Field("Delay", &T::Delay)
      .Field("AndroidUrlPromo", &T::AndroidUrlPromo)
      .Field("IOSUrlPromo", &T::IOSUrlPromo)
      .Field("urlPromo", &T::urlPromo)
      .Op("StartDownLoading", &T::StartDownLoading)
      .Op("OpenLinkcrossPromotionData", &T::OpenLinkcrossPromotionData);
  return type;
}
}  // namespace

void RegisterPromotionTypes() {
  using engine::TypeBuilder;
  TypeBuilder<PromotionSettings>("PromotionSettings")
      .Field("bannerManifest", &PromotionSettings::bannerManifest)
      .Field("iconManifestAndroid", &PromotionSettings::iconManifestAndroid)
      .Field("iconManifestIos", &PromotionSettings::iconManifestIos);
  // Required() follows DownloadButton, whose absence makes TapTarget throw; promoImage carries no
  // such mark, and the banner's methods test it for null before showing anything.
  PromotionLoader<CrossPromotionGif>("CrossPromotionGif")
      .Field("promoImage", &CrossPromotionGif::promoImage)
      .Field("DownloadButton", &CrossPromotionGif::DownloadButton)
      .Required()
      .Field("AdIndex", &CrossPromotionGif::AdIndex)
      .Op("ShowBannerAds", &CrossPromotionGif::ShowBannerAds)
      .Op("repeatBannerAds", &CrossPromotionGif::repeatBannerAds)
      .Op("SetImageLayout", &CrossPromotionGif::SetImageLayout);
  PromotionLoader<CrossPromotionIcon>("CrossPromotionIcon")
      .Field("promoImage", &CrossPromotionIcon::promoImage)
      .Field("indexAds", &CrossPromotionIcon::indexAds)
      .Op("ShowcrossPromotionData", &CrossPromotionIcon::ShowcrossPromotionData)
      .Op("repeatcrossPromotionData", &CrossPromotionIcon::repeatcrossPromotionData);
}
