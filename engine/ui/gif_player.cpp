/*
 * Steps an image through a GIF's frames. SetGifPath or a Play overload chooses the animation, and
 * Play() sizes the sprite slots and shows frame 0. Update then adds up unscaled time and hands the
 * frame it reaches to Show, which fetches the sprite. SetGifPath leaves the slots empty, so Update
 * does nothing until Play() runs again.
 */
#include "engine/ui/gif_player.h"

#include <algorithm>

#include "engine/base/content_error.h"
#include "engine/base/time.h"
#include "engine/content/content_library.h"
#include "engine/platform/gif.h"
#include "engine/reflect/link_context.h"
#include "engine/render/gif_download.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"

namespace engine {

void GifPlayer::SetGifPath(std::string path) {
  std::shared_ptr<const GifAnimation> animation;
  if (!path.empty() && ContentLibrary::exists()) {
    try {
      animation =
          std::static_pointer_cast<const GifAnimation>(ContentLibrary::Get().Resource(path));
    } catch (const ContentError& e) {
      throw FieldError(path + ": " + e.problem());
    }
  }
  // Members change only after the load, so a FieldError leaves the previous path, animation and
  // sprites in place.
  path_ = std::move(path);
  animation_ = std::move(animation);
  frames_.clear();
}

void GifPlayer::Play(std::shared_ptr<const GifAnimation> animation) {
  if (animation != animation_) {
    animation_ = std::move(animation);
    path_.clear();
    frames_.clear();
  }
  Play();
}

void GifPlayer::Play(std::shared_ptr<const GifAnimation> animation,
                     std::vector<std::shared_ptr<Sprite>> frames) {
  if (animation != animation_) {
    animation_ = std::move(animation);
    path_.clear();
    frames_ = std::move(frames);
  }
  Play();
}

void GifPlayer::Play() {
  if (!animation_ || animation_->frames.empty()) return;
  // New slots are null; sprites already made stay, so a replay reuses them.
  frames_.resize(animation_->frames.size());
  playing_ = true;
  shownFor_ = 0;
  Show(0);
}

// A frame becomes a texture when it is first shown, so a frame of the game copies at
// most one picture, never a whole large animation at once.
const std::shared_ptr<Sprite>& GifPlayer::FrameSprite(int frame) {
  std::shared_ptr<Sprite>& sprite = frames_[frame];
  if (!sprite)
    sprite = GifFrameSprite(animation_->width, animation_->height, animation_->frames[frame].rgba);
  return sprite;
}

void GifPlayer::Show(int frame) {
  frame_ = frame;
  if (!image) image.Reset(gameObject().GetComponent<Image>());
  if (Image* target = image.get(); target && frame < static_cast<int>(frames_.size()))
    target->SetSprite(FrameSprite(frame));
}

void GifPlayer::Awake() {
  if (!image) image.Reset(gameObject().GetComponent<Image>());
}

void GifPlayer::OnEnable() {
  if (playOnEnable && animation_) Play();
}

void GifPlayer::Update() {
  if (!playing_ || frames_.empty()) return;
  shownFor_ += Time::unscaledDeltaTime();
  int frame = frame_;
  // A long frame time (a hitch) may pass several frames at once.
  auto delay = [&](int f) { return std::max(animation_->frames[f].delay, 0.01f); };
  while (shownFor_ >= delay(frame)) {
    // The remainder carries over: with 0.25 s delays, 0.6 s passes two frames and leaves 0.1 s.
    shownFor_ -= delay(frame);
    if (frame + 1 < static_cast<int>(frames_.size())) {
      ++frame;
    } else if (loop) {
      frame = 0;
    } else {
      playing_ = false;
      break;
    }
  }
  // Frames passed over in a hitch are never shown, so no sprite is made for them here.
  if (frame != frame_) Show(frame);
}

}  // namespace engine
