#pragma once
#include <memory>
#include <string>
#include <vector>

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
  // The button whose taps open the shown promotion's store link, if any; a missing
  // authored one throws its MissingReference, reported by the frame loop.
  virtual engine::Button* TapTarget() = 0;
  // What a routine awaits until the request is done.
  static engine::Wait::Awaitable Finished(const std::shared_ptr<engine::HttpRequest>& request);
  // Whether the done request succeeded; logs its error when it did not.
  static bool Succeeded(const engine::HttpRequest& request);
  // A sprite of a picture request's whole texture, pivot at the centre; null (with the
  // error logged) when the download failed.
  static std::shared_ptr<engine::Sprite> PictureOf(const engine::HttpRequest& request);
  // A load of the manifest `text`: its records (empty ones kept or skipped), with one
  // warning when more were left out; then each malformed record is reported, and the
  // end of the load writes one line counting those past the first few.
  std::vector<std::string> BeginLoad(const std::string& text, bool keepEmpty);
  void LogMalformed(size_t line, const std::string& record);
  void EndLoad();

  int delivered_ = 0;
  size_t malformed_ = 0;
};
