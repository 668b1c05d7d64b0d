#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {

class Image;
class Sprite;
struct GifAnimation;

// Plays an animated GIF on an image (its own object's unless set): each frame shows
// for its own delay, in real time, so menus animate while the game is paused.
// Frames are drawn with nearest-neighbour filtering, as pixel art wants.
class GifPlayer : public Component {
 public:
  Ref<Image> image;
  bool playOnEnable = true;
  bool loop = true;

  // As content names it ("textures/promo.gif"); a missing or broken file is a FieldError.
  std::string gifPath() const { return path_; }
  void SetGifPath(std::string path);

  // Starts `animation` from its first frame (replacing what was playing).
  void Play(std::shared_ptr<const GifAnimation> animation);
  // The same with its frames made already, one sprite per frame (a downloaded GIF's,
  // made off the frame), so that showing them copies nothing.
  void Play(std::shared_ptr<const GifAnimation> animation,
            std::vector<std::shared_ptr<Sprite>> frames);
  // Starts the current animation again from its first frame.
  void Play();
  // Stops on the frame shown.
  void Stop() { playing_ = false; }
  bool isPlaying() const { return playing_; }
  int frameIndex() const { return frame_; }

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void Show(int frame);
  const std::shared_ptr<Sprite>& FrameSprite(int frame);

  std::string path_;
  std::shared_ptr<const GifAnimation> animation_;
  std::vector<std::shared_ptr<Sprite>> frames_;  // null until first shown
  float shownFor_ = 0;
  int frame_ = 0;
  bool playing_ = false;
};

}  // namespace engine
