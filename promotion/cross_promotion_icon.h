#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "promotion/cross_promotion_loader.h"

namespace engine {
class Image;
}

// The promotion icon: pictures of other apps from its manifest, the next every 5 s,
// never the app it runs in (entries with the running app's identifier are skipped); a
// tap on the icon opens the shown app's store link. Every manifest line is an entry,
// so a trailing line feed makes an empty, malformed one and the rotation never starts.
class CrossPromotionIcon : public CrossPromotionLoader {
 public:
  struct CrossPromotionData {
    int index = 0;  // slot shown last
    std::vector<std::shared_ptr<engine::Sprite>> sprite;
    std::vector<std::string> links;
    std::vector<std::string> identifier;
  };
  struct Info {
    int index = 0;
    std::shared_ptr<engine::Sprite> sprite;
    std::string applink;
    std::string appidentifier;
  };
  using Deliver = std::function<void(const Info&)>;

  engine::Ref<engine::Image> promoImage;  // its object also carries the tap button
  CrossPromotionData crossPromotionData;
  int indexAds = 0;  // the slot to show next, before wrapping

  void LoadcrossPromotionData(const std::string& url) override;
  engine::Routine GetTextureRequest(int number, std::string spritelink, std::string applink,
                                    std::string appIdentifier, Deliver callback);
  void ShowcrossPromotionData();
  void repeatcrossPromotionData();
  void OpenLinkcrossPromotionData() override;

 protected:
  void DefaultAddresses(std::string& android, std::string& ios) const override;
  engine::Button* TapTarget() override;

 private:
  int slotCount() const { return static_cast<int>(crossPromotionData.links.size()); }
  bool IsOwn(int slot) const;
  // Moves the counter on to the next slot that is not this app and returns it; -1,
  // with the counter as it was, when every slot is this app.
  int NextOtherApp();
};
