#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "promotion/cross_promotion_loader.h"

namespace engine {
class Image;
struct GifAnimation;
}  // namespace engine

// The promotion banner: still pictures and animated GIFs from its manifest, shown on
// one image in manifest order, the next every 4 s; a tap opens the shown one's store
// link. Empty manifest records (a trailing line feed) are dropped.
class CrossPromotionGif : public CrossPromotionLoader {
 public:
  struct CrossPromotionGifData {
    int index = 0;                      // slot shown last
    std::vector<std::string> TypeData;  // "png" or "gif" per slot
    std::vector<std::shared_ptr<engine::Sprite>> sprite;
    std::vector<std::shared_ptr<const engine::GifAnimation>> gif;
    std::vector<std::string> links;
  };
  struct Info {
    int index = 0;
    std::shared_ptr<engine::Sprite> sprite;
    std::shared_ptr<const engine::GifAnimation> gif;
    std::string applink;
    std::vector<std::shared_ptr<engine::Sprite>> gifFrames;  // gif's frames, ready to show
  };
  using Deliver = std::function<void(const Info&)>;

  engine::Ref<engine::Image> promoImage;  // also carries the GIF player
  engine::Ref<engine::Button> DownloadButton;
  CrossPromotionGifData AdData;
  int AdIndex = 0;  // the next item to show, before wrapping

  void LoadcrossPromotionData(const std::string& url) override;
  engine::Routine GetTextureRequest(int number, std::string spritelink, std::string applink,
                                    Deliver callback);
  engine::Routine Getgif(int number, std::string spritelink, std::string applink, Deliver callback);
  void ShowBannerAds();
  void repeatBannerAds();
  void OpenLinkcrossPromotionData() override;
  void SetImageLayout();

 protected:
  void DefaultAddresses(std::string& android, std::string& ios) const override;
  engine::Button* TapTarget() override;

 private:
  void Delivered();
  void PlayGif(int slot);
  void ShowPicture(const std::shared_ptr<engine::Sprite>& picture);

  // Per slot, the frames of its GIF, made where it was decoded.
  std::vector<std::vector<std::shared_ptr<engine::Sprite>>> gifFrames_;
};
