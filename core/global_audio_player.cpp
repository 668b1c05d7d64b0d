/*
 * Forwards requests to the manager that AudioManager::Awake stored in audioPlayer. An effect with
 * an empty name is dropped here, so an unset sound name logs no warning about a missing entry.
 */
#include "core/global_audio_player.h"

#include "core/audio_manager.h"

void GlobalAudioPlayer::Play(const std::string& name) {
  if (audioPlayer && !name.empty()) audioPlayer->Play(name);
}

void GlobalAudioPlayer::PlaySoundAtPosition(const std::string& name,
                                            engine::Transform& worldposition) {
  if (audioPlayer && !name.empty()) audioPlayer->PlaySoundAtPosition(name, worldposition);
}

void GlobalAudioPlayer::PlayMusic(const std::string& musicName) {
  if (audioPlayer) audioPlayer->PlayMusic(musicName);
}

void GlobalAudioPlayer::MusicOnOff() {
  if (audioPlayer) audioPlayer->MusicOnOff();
}
