#pragma once
#include <string>

#include "engine/scene/ref.h"

class AudioManager;
namespace engine {
class Transform;
}

// Sound requests from anywhere, forwarded to the audio manager of the current scene
// (the most recently created one); ignored while there is none.
class GlobalAudioPlayer {
 public:
  static inline engine::Ref<AudioManager> audioPlayer;

  static void Play(const std::string& name);
  static void PlaySoundAtPosition(const std::string& name, engine::Transform& worldposition);
  static void PlayMusic(const std::string& musicName);
  static void MusicOnOff();
};
