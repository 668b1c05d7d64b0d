#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class HttpRequest;
class Sprite;
}  // namespace engine

// What the banner and the icon share: the manifest's address, its download on the
// first frame plus Delay, and the picture downloads. Everything runs as timed routines
// of the component, so downloads still in flight when it goes are cancelled and
// deliver nothing. The manifest is fetched once per life of the component.
class CrossPromotionLoader : public engine::Component {
 public:
  float Delay = 0.1f;
  std::string AndroidUrlPromo;
  std::string IOSUrlPromo;  // kept for the other platform's builds; not read here
  std::string urlPromo;     // the address downloaded

  void Awake() override;
  void Start() override;
  void StartDownLoading();
  engine::Routine GetText();
  // Takes the manifest's text (not an address).
  virtual void LoadcrossPromotionData(const std::string& url) = 0;
  virtual void OpenLinkcrossPromotionData() = 0;

 protected:
  // The deployment's manifest addresses for this kind of promotion.
  virtual void DefaultAddresses(std::string& android, std::string& ios) const = 0;
  // The button whose taps open the shown promotion's store link.
  virtual engine::Button* TapTarget() = 0;
  // Downloads a picture and hands over a sprite of the whole texture, pivot at the
  // centre; on a failure logs why and hands over nothing.
  engine::Routine DownloadSprite(std::string link,
                                 std::function<void(std::shared_ptr<engine::Sprite>)> deliver);
  // Waits for the request; false (with the request's error logged) when it failed.
  static engine::Routine Await(std::shared_ptr<engine::HttpRequest> request, bool& succeeded);
  static void LogMalformed(size_t line, const std::string& record);

  int delivered_ = 0;
};
