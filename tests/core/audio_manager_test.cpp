/*
 * Plays sounds on a real AudioManager through GlobalAudioPlayer's static calls, changes the
 * settings through SaveDataManager and reads the outcome off the manager's audio sources. Effects
 * take the pooled sources in turn, music has a source of its own, and a positional effect gets a
 * child object under its target.
 */
#include "core/audio_manager.h"

#include "core/global_audio_player.h"
#include "core/save_data_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/content/content_library.h"
#include "engine/scene/world.h"
#include "store_fixture.h"

namespace {

class AudioManagerTest : public test::FreshStore {
 protected:
  engine::ContentLibrary library{SR_CONTENT_DIR};
  engine::World world;
  AudioManager* manager = nullptr;

  AudioManagerTest() {
    engine::SceneObject* o = world.CreateObject("AudioManager");
    // Inactive while the table is filled, so that the manager wakes with its sounds in place;
    // activation is the constructor's last step.
    o->SetActive(false);
    manager = o->AddComponent<AudioManager>();
    Sound button("Button");
    button.SetClipPaths({"audio/Button.wav"});
    Sound music("Music");
    music.SetClipPaths({"audio/MenuMusic.ogg"});
    Sound win("GameComplete");
    win.SetClipPaths({"audio/GameComplete.wav"});
    win.duck = 0.75f;
    manager->sounds = {button, music, win};
    o->SetActive(true);
  }
};

TEST_F(AudioManagerTest, EffectsComeFromTheFixedPool) {
  EXPECT_EQ(manager->source.size(), 30u);
  EXPECT_EQ(manager->transform().childCount(), 30);
  GlobalAudioPlayer::Play("Button");
  EXPECT_TRUE(manager->source[0]->isPlaying());
  EXPECT_EQ(manager->source[0]->spatialBlend, 0.0f);
  // The first Play took source 0, so these 29 take sources 1 to 29, and index stays at the one
  // used last.
  for (int i = 1; i < 30; ++i) GlobalAudioPlayer::Play("Button");
  EXPECT_EQ(manager->index, 29);
  GlobalAudioPlayer::Play("Button");  // every source busy: source 0 is cut off
  EXPECT_EQ(manager->index, 0);
  EXPECT_EQ(manager->transform().childCount(), 30);
}

TEST_F(AudioManagerTest, SoundSettingOffOrEmptyNameOrUnknownName) {
  // The first unknown name is tried with the sound off, the second with it on, since the two may
  // take different paths through the manager.
  SaveDataManager::set_sound(false);
  GlobalAudioPlayer::Play("NotInTheTable");
  EXPECT_FALSE(manager->source[0]->isPlaying());
  SaveDataManager::set_sound(true);
  GlobalAudioPlayer::Play("");
  GlobalAudioPlayer::Play("NotInTheTable");
  for (auto& s : manager->source) EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioManagerTest, MusicLoopsAndTheSettingMutesWithoutRestarting) {
  // Music asked for while the setting is off still plays, only muted. Turning the setting on
  // therefore has just to unmute it, and the track goes on from where it is.
  SaveDataManager::set_music(false);
  GlobalAudioPlayer::PlayMusic("Music");
  ASSERT_TRUE(manager->music);
  EXPECT_TRUE(manager->music->loop);
  EXPECT_TRUE(manager->music->mute);
  EXPECT_TRUE(manager->music->isPlaying());
  SaveDataManager::set_music(true);
  EXPECT_FALSE(manager->music->mute);
  EXPECT_TRUE(manager->music->isPlaying());

  // An unknown name stops the current music but keeps its source, which still bears the last
  // track's name.
  GlobalAudioPlayer::PlayMusic("Missing");
  EXPECT_EQ(manager->music->gameObject().name(), "Music");
  EXPECT_FALSE(manager->music->isPlaying());
}

// A sting's entry holds the music down while it plays; a click leaves it be. The sound
// setting, stored or read at the manager's start, silences every effect source.
TEST_F(AudioManagerTest, StingsDuckTheMusicAndTheSoundSettingReachesEverySource) {
  GlobalAudioPlayer::PlayMusic("Music");
  EXPECT_TRUE(manager->music->music);
  GlobalAudioPlayer::Play("Button");
  // The system is stepped after each Play before the gain is read, as ducking is worked out over
  // time and not at the call.
  engine::AudioSystem::Update(0.2f);
  EXPECT_FLOAT_EQ(manager->music->Settings({}).gain, 1.0f);
  GlobalAudioPlayer::Play("GameComplete");
  EXPECT_EQ(manager->source[manager->index]->duck, 0.75f);
  engine::AudioSystem::Update(0.2f);
  // A duck of 0.75 takes that share away: 1 - 0.75 leaves 0.25.
  EXPECT_NEAR(manager->music->Settings({}).gain, 0.25f, 1e-4f);

  SaveDataManager::set_sound(false);
  EXPECT_EQ(manager->source[manager->index]->Settings({}).gain, 0.0f);
  // Only asked to be above 0: the sound setting must not silence the music, whatever the sting
  // still does to its level.
  EXPECT_GT(manager->music->Settings({}).gain, 0.0f);
  SaveDataManager::set_sound(true);
  EXPECT_EQ(manager->source[manager->index]->Settings({}).gain, 1.0f);
}

TEST_F(AudioManagerTest, RequestsAreIgnoredOnceTheManagerIsGone) {
  world.Destroy(&manager->gameObject());
  // One step after Destroy, the static player must no longer refer to the manager. The three calls
  // below have no result to compare; they pass by returning without a crash.
  world.Step(1.0f / 60);
  EXPECT_FALSE(GlobalAudioPlayer::audioPlayer);
  GlobalAudioPlayer::Play("Button");
  GlobalAudioPlayer::PlayMusic("Music");
  GlobalAudioPlayer::MusicOnOff();
}

TEST_F(AudioManagerTest, PositionalEffectsLiveAsLongAsTheirClip) {
  engine::SceneObject* target = world.CreateObject("Rock");
  target->transform().SetPosition({3, 0, 4});
  GlobalAudioPlayer::PlaySoundAtPosition("Button", target->transform());
  ASSERT_EQ(target->transform().childCount(), 1);
  engine::SceneObject& sound = target->transform().GetChild(0)->gameObject();
  EXPECT_EQ(sound.name(), "Button");
  EXPECT_EQ(sound.transform().position(), engine::Vec3(3, 0, 4));
  // Fully spatial, unlike the pooled sources, whose blend is 0.
  EXPECT_EQ(sound.GetComponent<engine::AudioSource>()->spatialBlend, 1.0f);
  // Ten steps make about 0.17 s, well past the clip's end, so the child object must be gone by
  // then.
  for (int i = 0; i < 10; ++i) world.Step(1.0f / 60);  // the click lasts 0.06 s
  EXPECT_EQ(target->transform().childCount(), 0);
}

}  // namespace
