/*
 * Plays a scene's named sounds. Awake publishes this manager to GlobalAudioPlayer, applies the
 * stored mute settings and builds the source pool. Play and PlaySoundAtPosition first have
 * PickClip find the entry and leave the drawn clip number in rand, then set up a source from it;
 * Play takes its source from the pool through index. Music has a source of its own.
 */
#include "core/audio_manager.h"

#include "core/global_audio_player.h"
#include "core/save_data_manager.h"
#include "core/time_to_live.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/world.h"

std::vector<std::string> Sound::clipPaths() const {
  // A null clip becomes an empty path, so the list keeps its length and order.
  std::vector<std::string> paths;
  for (auto& c : clip) paths.push_back(c ? c->name : "");
  return paths;
}

void Sound::SetClipPaths(std::vector<std::string> paths) {
  clip.clear();
  for (auto& p : paths) clip.push_back(engine::AudioClip::Load(p));
}

void AudioManager::Awake() {
  GlobalAudioPlayer::audioPlayer = this;
  engine::AudioSystem::SetEffectsMuted(!SaveDataManager::sound());
  engine::AudioSystem::SetMusicMuted(!SaveDataManager::music());
  source.clear();
  for (int i = 0; i < totalAudioSource; ++i) {
    engine::SceneObject* o =
        gameObject().world().CreateObject("AudioSource " + std::to_string(i), &transform());
    auto* s = o->AddComponent<engine::AudioSource>();
    s->playOnAwake = false;
    source.emplace_back(s);
  }
}

// With every source busy, index stays 0, and the next Play takes over source 0 even if it is still
// sounding.
void AudioManager::IndexAudioSource() {
  index = 0;
  for (size_t i = 0; i < source.size(); ++i)
    if (!source[i]->isPlaying()) {
      index = static_cast<int>(i);
      return;
    }
}

const Sound* AudioManager::PickClip(const std::string& name) {
  for (const Sound& s : sounds) {
    if (s.name != name) continue;
    if (s.clip.empty()) {  // an authoring slip; nothing to play
      engine::Log::Warning("Sound  " + name + " has no clip");
      return nullptr;
    }
    // The remainder keeps the draw inside the clip list: a draw of 7 over 3 clips gives clip 1.
    // The caller must read rand before another pick overwrites it.
    rand = engine::Random::Range(0, 1000) % static_cast<int>(s.clip.size());
    return &s;
  }
  engine::Log::Warning("Sound  " + name + " not found");
  return nullptr;
}

void AudioManager::Play(const std::string& name) {
  if (!SaveDataManager::sound()) return;
  const Sound* s = PickClip(name);
  if (!s) return;
  IndexAudioSource();
  engine::AudioSource& out = *source[index];
  // A pool source still carries the settings of its last sound, so each one is written again
  // before playing.
  out.pitch = s->pitch;
  out.volume = s->volume;
  out.loop = s->loop;
  out.SetClip(s->clip[rand]);
  out.spatialBlend = 0;
  out.duck = s->duck;
  out.Play();
}

void AudioManager::PlaySoundAtPosition(const std::string& name, engine::Transform& worldposition) {
  if (!SaveDataManager::sound()) return;
  const Sound* s = PickClip(name);
  if (!s) return;
  IndexAudioSource();
  engine::SceneObject* o = gameObject().world().CreateObject(name, &worldposition);
  o->transform().SetPosition(worldposition.position());
  auto* out = o->AddComponent<engine::AudioSource>();
  out->SetClip(s->clip[rand]);
  out->spatialBlend = 1;
  out->minDistance = 4;
  out->volume = s->volume;
  out->loop = s->loop;
  out->Play();
  // A one-shot's object is removed after the clip's length. A looping one gets no TimeToLive and
  // stays until something else removes it.
  if (!s->loop && out->clip()) o->AddComponent<TimeToLive>()->LifeTime = out->clip()->length();
}

void AudioManager::PlayMusic(const std::string& musicName) {
  engine::SceneObject* o =
      gameObject().world().CreateObject("Music", nullptr, gameObject().scene());
  music = o->AddComponent<engine::AudioSource>();
  music->music = true;
  for (const Sound& s : sounds) {
    if (s.name != musicName) continue;
    // Music takes the first clip and draws no variant.
    music->SetClip(s.clip.empty() ? nullptr : s.clip[0]);
    music->loop = true;
    music->volume = s.volume;
    music->pitch = s.pitch;
    music->Play();
    // The source is new, so the stored music setting has to be applied to it here.
    MusicOnOff();
    return;
  }
  engine::Log::Warning("Name  " + musicName + " not found");
}

void AudioManager::MusicOnOff() {
  if (music) music->mute = !SaveDataManager::music();
}
