/*
 * Tests small level components one by one: a blast that scatters a net, a level's lighting, a
 * spinner, a swinging object and one that turns to face the rider. Each test builds its object in
 * the shared level scene, sets the component's fields, runs frames and compares transforms,
 * velocities or render settings with worked-out values. Render settings are global, so the base
 * fixture resets them after every test. Components that must see their fields at start-up are
 * added to inactive objects and activated afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/render_settings.h"
#include "level_scene.h"
#include "levels/auto_rotary.h"
#include "levels/blast_and_destroy.h"
#include "levels/ligting_settings.h"
#include "levels/look_at_player.h"
#include "levels/rulemovement.h"
#include "log_messages.h"

namespace {
using engine::Vec3;
using test::Near;

class ScenePropsTest : public test::LevelScene {
 protected:
  // RenderSettings is used through static calls and outlives the scene, so a sky or fog set by one
  // test would otherwise reach the next.
  ~ScenePropsTest() override { engine::RenderSettings::Reset(); }
};

// The net hangs under a parent whose child 2 is the whole net; the blast object's
// children are its pieces.
TEST_F(ScenePropsTest, TheBlastHidesTheWholeNetAndThrowsThePiecesApart) {
  // The round with no pieces checks that the net is still hidden when there is nothing to throw.
  for (int pieces : {0, 2}) {
    engine::SceneObject* trap = Object("Trap");
    // The creation order fixes the child indices: Ground is 0, Blast 1 and Net 2, the index at
    // which the blast looks for the whole net.
    Object("Ground", trap);
    engine::SceneObject* blast = Object("Blast", trap, false);
    engine::SceneObject* net = Object("Net", trap);
    blast->transform().SetPosition({0, 1, 0});
    // A Ref tests false once its object is destroyed, which the last checks rely on; a raw pointer
    // could not show that.
    std::vector<engine::Ref<engine::SceneObject>> thrown;
    for (int i = 0; i < pieces; ++i) {
      engine::SceneObject* piece = Object("Piece", blast);
      piece->transform().SetPosition({i == 0 ? 1.0f : -1.0f, 1, 0});
      // Only the first piece starts with a Rigidbody. The second has none, so finding one on it
      // later shows that the blast adds what is missing.
      if (i == 0) piece->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
      thrown.emplace_back(piece);
    }
    blast->AddComponent<BlastAndDestroy>()->destroyDelay = 1;
    blast->SetActive(true);
    Frames(1);
    EXPECT_FALSE(net->activeSelf());
    EXPECT_TRUE(blast->activeSelf());
    for (int i = 0; i < pieces; ++i) {
      auto* body = thrown[i]->GetComponent<engine::Rigidbody>();
      ASSERT_NE(body, nullptr) << i;
      EXPECT_GT(body->velocity().y, 0) << i;                                        // lifted
      // The pieces lie at x = 1 and x = -1 with the blast at x = 0. Moving outward keeps velocity
      // and position of the same sign, so the product is positive on both sides.
      EXPECT_GT(body->velocity().x * thrown[i]->transform().position().x, 0) << i;  // outward
    }
    // With destroyDelay at 1 the pieces are still there after 0.9 s and gone after 1.1 s.
    Seconds(0.9f);
    for (const auto& piece : thrown) EXPECT_TRUE(piece);
    Seconds(0.2f);
    for (const auto& piece : thrown) EXPECT_FALSE(piece);
    world.Destroy(trap);
  }
}

class LightingTest : public ScenePropsTest {
 protected:
  LightingTest() {
    sun = Object("Sun")->AddComponent<engine::Light>();
    game->DirectionalLight = sun;
    sky.shader = engine::ShaderKind::Skybox;
  }
  // Runs one LigtingSettings through its start with values unlike the defaults. Without a sky its
  // Skybox field stays unset, which is the case the second test needs.
  LigtingSettings* Apply(bool withSky) {
    engine::SceneObject* o = Object("Lighting", nullptr, false);
    auto* lighting = o->AddComponent<LigtingSettings>();
    if (withSky) lighting->Skybox = &sky;
    lighting->LightColor = {1, 0.5f, 0.25f, 1};
    lighting->LightIntensity = 0.7f;
    lighting->fogColor = {0.1f, 0.2f, 0.3f, 1};
    lighting->fogDensity = 0.05f;
    o->SetActive(true);
    Frames(1);
    return lighting;
  }
  engine::Material sky;
  engine::Light* sun;
};

TEST_F(LightingTest, ALevelBringsItsSkySunAndFog) {
  // Switched off first, so that finding the fog on afterwards is the level's doing.
  engine::RenderSettings::SetFog(false);
  const LigtingSettings* lighting = Apply(true);
  // Apply never sets this field: the component took the light from the game object's
  // DirectionalLight.
  EXPECT_EQ(lighting->DirectionalLight.get(), sun);
  EXPECT_EQ(engine::RenderSettings::skybox(), &sky);
  EXPECT_FLOAT_EQ(sun->intensity, 0.7f);
  EXPECT_EQ(sun->color, engine::Color(1, 0.5f, 0.25f, 1));
  EXPECT_TRUE(engine::RenderSettings::fog());
  EXPECT_EQ(engine::RenderSettings::fogColor(), engine::Color(0.1f, 0.2f, 0.3f, 1));
  EXPECT_FLOAT_EQ(engine::RenderSettings::fogDensity(), 0.05f);
}

TEST_F(LightingTest, WithoutASkyTheSkyAndSunStayAndTheFogStillApplies) {
  engine::Material earlier;
  // A sky left by an earlier level, which must survive when the new one brings none.
  engine::RenderSettings::SetSkybox(&earlier);
  testing::internal::CaptureStderr();
  Apply(false);
  const auto log = test::LogMessages(testing::internal::GetCapturedStderr());
  EXPECT_NE(std::find(log.begin(), log.end(), "warning: No skybox material assigned."), log.end());
  EXPECT_EQ(engine::RenderSettings::skybox(), &earlier);
  // Still the light's starting values: the 0.7 intensity and the colour given in Apply are not
  // used when there is no sky, while the fog below is.
  EXPECT_FLOAT_EQ(sun->intensity, 1);
  EXPECT_EQ(sun->color, engine::Color(1));
  EXPECT_FLOAT_EQ(engine::RenderSettings::fogDensity(), 0.05f);
}

TEST_F(ScenePropsTest, AutoRotarySpinsAboutItsOwnAxes) {
  // The zero vector is the control case: the object must stay exactly as it was. The other turns
  // 90 degrees a second about y.
  for (const Vec3 spin : {Vec3(0), Vec3(0, 90, 0)}) {
    engine::SceneObject* o = Object("Spinner");
    o->transform().SetEulerAngles({0, 0, 90});  // its own y axis lies along world -x
    const engine::Quat start = o->transform().rotation();
    o->AddComponent<AutoRotary>()->vector = spin;
    Seconds(1);
    // A quarter turn about its own y (world -x) in a second brings its forward axis up.
    const Vec3 forward = o->transform().forward();
    // The dot product of two unit quaternions is 1 when they are the same rotation.
    if (spin.y == 0)
      EXPECT_NEAR(glm::dot(o->transform().rotation(), start), 1, 1e-6);
    else
      EXPECT_GT(std::abs(forward.y), 0.99f) << forward.x << " " << forward.z;
    world.Destroy(o);
  }
}

// With both lengths and speeds at 1 the object runs up and back along the diagonal
// between its start and one unit up and to the right.
TEST_F(ScenePropsTest, RulemovementSwingsAlongTheDiagonalFromItsStart) {
  engine::SceneObject* o = Object("Swing");
  o->transform().SetPosition({2, 3, 4});
  o->AddComponent<Rulemovement>();
  // Each starts at the opposite end of the expected range from 0 to 1, so the samples have to pull
  // them to the true extremes.
  float lowest = 1, highest = 0;
  for (int frame = 0; frame < 150; ++frame) {
    Frames(1);
    const Vec3 offset = o->transform().position() - Vec3(2, 3, 4);
    // Equal x and y offsets with no z keep the object on the diagonal; checking every frame
    // catches a stray step between the ends.
    ASSERT_NEAR(offset.x, offset.y, 1e-4) << frame;
    ASSERT_NEAR(offset.z, 0, 1e-6);
    lowest = std::min(lowest, offset.x);
    highest = std::max(highest, offset.x);
  }
  EXPECT_GE(lowest, 0);
  EXPECT_LT(lowest, 0.05f);
  // The small allowance covers rounding, as the offset is a difference of float positions.
  EXPECT_LE(highest, 1 + 1e-5);
  EXPECT_GT(highest, 0.95f);
}

class LookAtPlayerTest : public ScenePropsTest {
 protected:
  // The watcher is declared further down but already exists here, because member initializers run
  // before the constructor body.
  LookAtPlayerTest() {
    watcher->AddComponent<LookAtPlayer>();
    game->ActivePlayer->transform().SetPosition({4, 3, 0});
  }
  Vec3 Facing() const { return watcher->transform().forward(); }
  engine::SceneObject* watcher = Object("Watcher");
};

TEST_F(LookAtPlayerTest, FacesTheRiderUprightAndTurnsByItsOffset) {
  Frames(1);
  // The rider is at (4, 3, 0) seen from the origin. Dropping the height leaves (4, 0, 0), so the
  // watcher faces (1, 0, 0); tilting up at the rider would give (0.8, 0.6, 0).
  EXPECT_TRUE(Near(Facing(), Vec3(1, 0, 0)));
  // Half a turn about y on top of facing the rider reverses (1, 0, 0) to (-1, 0, 0).
  watcher->GetComponent<LookAtPlayer>()->Offset = {0, 180, 0};
  Frames(1);
  EXPECT_TRUE(Near(Facing(), Vec3(-1, 0, 0)));
}

TEST_F(LookAtPlayerTest, StraightAboveTheRiderItKeepsItsLastRotation) {
  Frames(1);
  // Now the rider is straight below the watcher. Without the height the direction has zero length
  // and gives no heading, so the facing from the first frame must remain.
  game->ActivePlayer->transform().SetPosition({0, -5, 0});
  Frames(3);
  EXPECT_TRUE(Near(Facing(), Vec3(1, 0, 0)));
}

}  // namespace
