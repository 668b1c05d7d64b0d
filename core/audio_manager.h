#pragma once
#include <string>
#include <vector>

#include "core/sound.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class AudioSource;
class Transform;
}  // namespace engine

// A scene's sounds: the sound table, a fixed pool of effect sources made when the
// manager is created, and one music source. Reached through GlobalAudioPlayer.
class AudioManager : public engine::Component {
 public:
  std::vector<Sound> sounds;
  int rand = 0;
  int index = 0;
  int totalAudioSource = 30;
  std::vector<engine::Ref<engine::AudioSource>> source;
  engine::Ref<engine::AudioSource> music;

  void Awake() override;

  // An effect from the pool, flat; nothing while the sound setting is off.
  void Play(const std::string& name);
  // An effect on a new object under `worldposition`, fading with distance.
  void PlaySoundAtPosition(const std::string& name, engine::Transform& worldposition);
  // A new looping "Music" object playing the named sound, muted per the setting.
  void PlayMusic(const std::string& musicName);
  // Mutes or unmutes the music per the stored music setting.
  void MusicOnOff();
  // The first pool source that is not playing, else source 0.
  void IndexAudioSource();

 private:
  // The named entry with a clip drawn for this play, or null (logged) when absent.
  const Sound* PickClip(const std::string& name);
};
