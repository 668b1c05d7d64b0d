/*
 * Plays a timeline in a stepped world and checks which events it fires and how it moves an actor.
 * Make() builds it on an inactive object, activating that object starts play, and Seconds() steps
 * the world while listeners append names to the shared list that the tests compare.
 */
#include <gtest/gtest.h>

#include "engine/camera/timeline.h"
#include "engine/scene/world.h"

namespace {
using engine::SceneObject;
using engine::Timeline;
using engine::Vec3;

class TimelineTest : public ::testing::Test {
 protected:
  engine::World world;
  SceneObject* cutScene = world.CreateObject("CutScene");
  SceneObject* actor = world.CreateObject("Actor", &cutScene->transform());
  std::vector<std::string> fired;

  Timeline* Make() {
    // Activation starts play, so the object stays off until its tracks and markers are in place.
    cutScene->SetActive(false);
    auto* timeline = cutScene->AddComponent<Timeline>();
    timeline->tracks.push_back(
        {actor,
         {{0, Vec3(0), engine::Identity()}, {2, Vec3(4, 0, 0), engine::Euler(Vec3(0, 90, 0))}}});
    // Authored out of order; they fire by time.
    for (auto [time, name] : {std::pair{1.5f, "beat 2"}, {0.5f, "beat 1"}, {1.5f, "beat 3"}}) {
      timeline->markers.push_back({time, {}});
      timeline->markers.back().onReached.AddListener(
          [this, n = std::string(name)] { fired.push_back(n); });
    }
    timeline->onEnd.AddListener([this] { fired.push_back("end"); });
    return timeline;
  }
  void Seconds(float s) {
    // Adding 0.5 rounds the step count to the nearest whole, so a product just under 10 still
    // gives ten steps.
    for (int i = 0; i < static_cast<int>(s * 10 + 0.5f); ++i) world.Step(0.1f);
  }
};

TEST_F(TimelineTest, MarkersFireOnceEachInTimeOrderThenTheEnd) {
  Timeline* timeline = Make();
  cutScene->SetActive(true);  // plays when it becomes active
  Seconds(1);
  EXPECT_EQ(fired, std::vector<std::string>{"beat 1"});
  // Halfway between the keys at 0 and 2 seconds, x is halfway from 0 to 4.
  EXPECT_NEAR(actor->transform().localPosition().x, 2, 1e-4f);
  Seconds(3);
  EXPECT_EQ(fired, (std::vector<std::string>{"beat 1", "beat 2", "beat 3", "end"}));
  EXPECT_FALSE(timeline->isPlaying());
  EXPECT_NEAR(actor->transform().localPosition().x, 4, 1e-4f);  // holds the last key
  EXPECT_NEAR(actor->transform().forward().x, 1, 1e-4f);
}

TEST_F(TimelineTest, PlayingAgainStartsOverAndAnEventThatEndsTheSceneStopsIt) {
  Timeline* timeline = Make();
  timeline->markers[1].onReached.AddListener([this] { cutScene->SetActive(false); });
  cutScene->SetActive(true);
  Seconds(4);
  EXPECT_EQ(fired, std::vector<std::string>{"beat 1"});  // turned off at its first beat
  fired.clear();
  cutScene->SetActive(true);
  // This also drops the listener that records "beat 1", which is why that name is absent below.
  // Index 1 still means the marker at 0.5 seconds, so playing in time order leaves the list itself
  // as authored.
  timeline->markers[1].onReached.RemoveAllListeners();
  Seconds(4);
  EXPECT_EQ(fired, (std::vector<std::string>{"beat 2", "beat 3", "end"}));
}

}  // namespace
