/*
 * Checks that FootfallSounds starts the right clips at the right moments of an animation. The
 * tests steer the Animator by ground speed or by the Jump flag, step the world, and count clip
 * starts by name in AudioSystem. The clips are silent, as only the number of starts matters.
 */
#include "engine/audio/footfall_sounds.h"

#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/scene/world.h"

namespace {
using engine::AudioSystem;
using engine::FootfallSounds;

std::shared_ptr<engine::AudioClip> Clip(const char* name) {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->name = name;
  clip->samples.assign(800, 0);  // 0.1 s at 8 kHz
  clip->frequency = 8000;
  return clip;
}

// A clip that was not started has no entry in the list, which counts as zero.
int Started(const std::string& clip) {
  for (const AudioSystem::Started& s : AudioSystem::startedClips())
    if (s.clip == clip) return s.count;
  return 0;
}

// A walk of one stride a second at 2 m/s with two footfalls a stride, and a jump.
class FootfallSoundsTest : public ::testing::Test {
 protected:
  engine::World world;
  engine::SceneObject* horse = world.CreateObject("Horse");
  engine::AnimatorController controller;
  engine::Animator* animator = horse->AddComponent<engine::Animator>();
  FootfallSounds* steps = nullptr;

  void SetUp() override {
    // The counts are shared by the whole process, so they are cleared to keep one test's steps out
    // of the next.
    AudioSystem::ClearStarted();
    controller.blendTime = 0;
    controller.parameters = {{"Jump", false}};
    controller.states = {
        {"Jump", {{"Jump", true}}, {}}, {"Walk", {}, {}, 0.5f, 2.0f}, {"Idle", {}, {}}};
    animator->SetController(&controller);
    // The object stays off until the gaits are filled in, so the component first becomes active
    // with its setup complete.
    horse->SetActive(false);
    steps = horse->AddComponent<FootfallSounds>();
    // The walk's footfalls lie at the start and the middle of its stride, and it has no landing
    // clip.
    engine::FootfallGait walk{"Walk", 1.0f, {0.0f, 0.5f}, Clip("step"), nullptr, 0.7f};
    engine::FootfallGait jump{"Jump", 1.0f, {0.0f}, Clip("jump"), Clip("land"), 1.0f};
    steps->gaits = {walk, jump};
    horse->SetActive(true);
  }
  void Seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 100 + 0.5f); ++i) world.Step(0.01f);
  }
};

TEST_F(FootfallSoundsTest, StepsFallOnTheGaitsFootfallsAtTheClipsRate) {
  Seconds(1.0f);  // standing: no steps
  EXPECT_EQ(Started("step"), 0);
  animator->SetGroundSpeed(2.0f);
  // Stopping at 1.9 s keeps clear of the fifth footfall, due at 2.0 s.
  Seconds(1.9f);  // footfalls at 0, 0.5, 1.0 and 1.5 s
  EXPECT_EQ(Started("step"), 4);
  animator->SetGroundSpeed(4.0f);  // twice as fast: four more within the next second
  Seconds(1.0f);
  EXPECT_EQ(Started("step"), 8);
  // Eight steps have sounded by now, yet there are three sources, so a step does not add a source
  // of its own.
  EXPECT_EQ(horse->GetComponentsInChildren<engine::AudioSource>().size(), 3u);
}

TEST_F(FootfallSoundsTest, AJumpSoundsAsItStartsAndLandsAsItEnds) {
  animator->SetBool("Jump", true);
  Seconds(0.5f);
  EXPECT_EQ(Started("jump"), 1);
  EXPECT_EQ(Started("land"), 0);
  // Clearing the flag ends the jump state; the landing must sound once without the take-off
  // sounding again.
  animator->SetBool("Jump", false);
  Seconds(0.1f);
  EXPECT_EQ(Started("land"), 1);
  EXPECT_EQ(Started("jump"), 1);
}

}  // namespace
