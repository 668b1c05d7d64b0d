/*
 * Describes the core game types to the engine's reflection, tying each name string to a member.
 * The strings are separate from the C++ names, so renaming a member does not rename its entry;
 * content or scripts that use an entry depend on the string staying the same.
 */
#include "core/register_core_game_types.h"

#include "core/audio_manager.h"
#include "core/game_settings.h"
#include "core/save_data_manager.h"
#include "core/time_to_live.h"
#include "engine/audio/audio_source.h"
#include "engine/reflect/type_builder.h"

void RegisterCoreGameTypes() {
  using engine::TypeBuilder;
  // The clips go through a property, not a field: the outside sees path strings, while
  // SetClipPaths loads an AudioClip for each and replaces the whole list.
  TypeBuilder<Sound>("Sound")
      .Field("name", &Sound::name)
      .Property("clip", &Sound::clipPaths, &Sound::SetClipPaths)
      .Field("volume", &Sound::volume)
      .Field("pitch", &Sound::pitch)
      .Field("loop", &Sound::loop)
      .Field("duck", &Sound::duck);
  // Alongside the sound table, this exposes the working state: the last draw, the current pool
  // index and the sources themselves.
  TypeBuilder<AudioManager>("AudioManager")
      .Field("sounds", &AudioManager::sounds)
      .Field("rand", &AudioManager::rand)
      .Field("index", &AudioManager::index)
      .Field("totalAudioSource", &AudioManager::totalAudioSource)
      .Field("source", &AudioManager::source)
      .Field("music", &AudioManager::music)
      .Op("Play", &AudioManager::Play)
      .Op("PlayMusic", &AudioManager::PlayMusic)
      .Op("MusicOnOff", &AudioManager::MusicOnOff);
  TypeBuilder<GameSettings>("GameSettings")
      .Field("IsLeaderBoardEnableDuringGamePlay", &GameSettings::IsLeaderBoardEnableDuringGamePlay)
      .Field("IsLeaderBoardEnableAtLevelComplete",
             &GameSettings::IsLeaderBoardEnableAtLevelComplete)
      .Field("IsShowCharacterSelectionBottomFaces",
             &GameSettings::IsShowCharacterSelectionBottomFaces)
      .Field("IsTutorialCompletedForTestingOnly", &GameSettings::IsTutorialCompletedForTestingOnly)
      .Field("IsAllLevelsCompeletedForTestingOnly",
             &GameSettings::IsAllLevelsCompeletedForTestingOnly);
  TypeBuilder<TimeToLive>("TimeToLive").Field("LifeTime", &TimeToLive::LifeTime);
  SaveDataManager::RegisterDumpValues();
}
