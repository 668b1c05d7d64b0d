/*
 * Plays one burst under several quality levels and compares the number of particles made.
 */
#include <gtest/gtest.h>

#include "engine/render/particle_burst.h"
#include "engine/render/quality_settings.h"
#include "engine/scene/world.h"

namespace {

// Each quality level's effects share thins the bursts made from the moment it applies.
TEST(ParticleEffects, TheQualityLevelThinsEachBurst) {
  engine::World world;
  std::vector<engine::QualityLevel> levels(3);
  levels[0].effects = 0.35f;
  levels[1].effects = 0;
  engine::QualitySettings::Set(levels, 2);
  auto* burst = world.CreateObject("Sparks")->AddComponent<engine::ParticleBurst>();
  // At level 0, 20 × 0.35 makes 7. A share of 0 still leaves 1 particle, but a count of 0 stays 0.
  struct Case {
    int level, count, made;
  } cases[] = {{2, 20, 20}, {0, 20, 7}, {1, 20, 1}, {0, 0, 0}};
  for (const Case& c : cases) {
    engine::QualitySettings::SetQualityLevel(c.level);
    burst->count = c.count;
    burst->Stop();
    burst->Play();
    EXPECT_EQ(burst->particleCount(), c.made) << "level " << c.level << ", " << c.count;
  }
  // The settings are shared by the whole program, so a single default level is left for later
  // tests.
  engine::QualitySettings::Set({engine::QualityLevel{}}, 0);
}

}  // namespace
