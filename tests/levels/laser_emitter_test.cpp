/*
 * Tests an emitter that keeps a list of beam templates, steps through them by key or stick, and
 * fires the chosen one from a fire point. A press creates the beam as a child of the stick, later
 * frames lay out its line, and a release fades it over 0.3 s before destroying it. The fixture
 * runs a bare world with code-built templates, and Emitter must be called first in a test because
 * it creates and starts the component.
 */
#include "levels/laser_emitter.h"

#include <gtest/gtest.h>

#include "../gameplay/gameplay_scene.h"
#include "engine/content/object_data.h"
#include "engine/input/input.h"
#include "engine/reflect/type_info.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_burst.h"
#include "engine/scene/world.h"
#include "levels/laser_beam.h"

namespace {

using engine::SceneObject;
using engine::Vec3;

// A beam template: the line beam on its root and sparks on a child.
engine::Template Beam(const std::string& name) {
  // Looks the type up by its registered name, as the template data refers to components by type
  // and not by instance.
  auto component = [](const char* type) {
    engine::ComponentData data;
    data.type = engine::Registry::Get().Find(type);
    return data;
  };
  engine::ObjectData root = test::Node(name);
  root.components = {component("LineRenderer"), component("LaserBeam")};
  engine::ObjectData sparks = test::Node("Sparks");
  sparks.components = {component("ParticleBurst"), component("LaserSparks")};
  // Sparks is the first child, and the firing test fetches it by index 0.
  root.children.push_back(sparks);
  return test::CodeTemplate("test/" + name + ".json", root);
}

class LaserEmitterTest : public testing::Test {
 protected:
  engine::World world;
  SceneObject* stick = world.CreateObject("Stick");
  SceneObject* firePoint = world.CreateObject("FirePoint", &stick->transform());
  LaserEmitter* emitter = nullptr;

  LaserEmitterTest() {
    // Key and stick state is global, so it is cleared before and after a test to keep a held key
    // from leaking into the next one.
    engine::Input::Reset();
    stick->transform().SetPosition(Vec3(1, 2, 3));
    // With the stick at (1, 2, 3) and unrotated, this puts the fire point at (1, 2, 4). The 90
    // degree yaw aims it along +x.
    firePoint->transform().SetLocalPosition(Vec3(0, 0, 1));
    firePoint->transform().SetEulerAngles(Vec3(0, 90, 0));
  }
  ~LaserEmitterTest() override { engine::Input::Reset(); }

  void Emitter(std::vector<engine::Template> beams, int prefab = 0) {
    // The stick is inactive while the fields are filled in, so the emitter does not start without
    // its fire point and beams.
    stick->SetActive(false);
    emitter = stick->AddComponent<LaserEmitter>();
    emitter->FirePoint = firePoint;
    emitter->Prefabs = std::move(beams);
    emitter->Prefab = prefab;
    stick->SetActive(true);
    Frames(1);
  }
  void Frames(int n, float seconds = test::kFrame) {
    for (int i = 0; i < n; ++i) world.Step(seconds);
  }
  // The key is released after the last frame without stepping again, so the emitter sees the
  // release on the next step.
  void Hold(const char* key, int frames) {
    engine::Input::SetKey(key, true);
    Frames(frames);
    engine::Input::SetKey(key, false);
  }
};

TEST_F(LaserEmitterTest, TheFirstFrameBringsTheChosenBeamIntoRangeAndKeysStepThroughThem) {
  // Index 7 is outside the three beams and becomes 0, not the last valid index.
  Emitter({Beam("Red"), Beam("Blue"), Beam("Gold")}, 7);
  EXPECT_EQ(LaserEmitter::instance.get(), emitter);
  EXPECT_EQ(emitter->Prefab, 0);
  Frames(24);    // a change waits 0.4 s, from the start on
  Hold("a", 1);  // wraps below the first
  EXPECT_EQ(emitter->Prefab, 2);
  Hold("d", 12);  // held 0.2 s: the 0.4 s pause holds it to one step
  EXPECT_EQ(emitter->Prefab, 2);
  Frames(12);
  Hold("d", 1);
  EXPECT_EQ(emitter->Prefab, 0);  // wraps above the last
  Frames(30);
  engine::Input::SetStick({-1, 0});
  Frames(1);
  engine::Input::SetStick({0, 0});
  EXPECT_EQ(emitter->Prefab, 2);
}

TEST_F(LaserEmitterTest, WithOneBeamSwitchingKeepsTheFirst) {
  Emitter({Beam("Red")});
  for (const char* key : {"a", "d"}) {
    // Half a second outlasts the 0.4 s pause, so the key press is really acted on and wraps back
    // to 0.
    Frames(30);
    Hold(key, 1);
    EXPECT_EQ(emitter->Prefab, 0);
  }
}

TEST_F(LaserEmitterTest, ABeamFiresFromTheFirePointAndFadesOutAfterTheRelease) {
  Emitter({Beam("Red"), Beam("Blue")}, 1);
  emitter->LaserButtonDown();
  SceneObject* beam = emitter->Instance.get();
  ASSERT_NE(beam, nullptr);
  EXPECT_EQ(beam->name(), "Blue");
  // The beam hangs on the stick, not on the fire point, although it starts at the fire point's
  // position.
  EXPECT_EQ(beam->transform().parent(), &stick->transform());
  EXPECT_EQ(beam->transform().position(), firePoint->transform().position());
  EXPECT_EQ(emitter->LaserScript.get(), beam->GetComponent<LaserBeam>());
  ASSERT_TRUE(emitter->LaserScript2);
  Frames(1);
  auto* line = beam->GetComponent<engine::LineRenderer>();
  ASSERT_EQ(line->positionCount(), 2);
  EXPECT_EQ(line->GetPosition(0), Vec3(1, 2, 4));
  EXPECT_NEAR(line->GetPosition(1).x, 21, 1e-3f);  // 20 ahead along +x
  const float width = line->startWidth;

  // A second press replaces the beam at once.
  const engine::Ref<SceneObject> first(beam);
  // The reference to the first beam is empty right after this call, without a frame in between, so
  // the old beam is destroyed immediately. Pointers into it must be fetched again, as below.
  emitter->LaserButtonDown();
  EXPECT_FALSE(first);
  beam = emitter->Instance.get();
  line = beam->GetComponent<engine::LineRenderer>();
  auto* sparks = beam->transform().GetChild(0)->gameObject().GetComponent<engine::ParticleBurst>();
  Frames(1);
  EXPECT_TRUE(sparks->isPlaying());

  emitter->LaserButtonUp();
  Frames(9);  // 0.15 s: half way
  // Nine of eighteen frames leave half the width. One frame is about 0.056 of the width, so the
  // 0.1 tolerance allows for being one frame off.
  EXPECT_NEAR(line->startWidth, width / 2, width * 0.1f);
  EXPECT_FALSE(sparks->isPlaying());
  Frames(9);
  EXPECT_FALSE(emitter->Instance);
  EXPECT_EQ(stick->transform().childCount(), 1);  // only the fire point is left
}

TEST_F(LaserEmitterTest, AReleaseWithoutABeamDoesNothing) {
  Emitter({Beam("Red")});
  emitter->LaserButtonUp();
  // Waits longer than a fade, so a delayed effect of the release would show up too.
  Frames(30);
  EXPECT_EQ(stick->transform().childCount(), 1);
}

}  // namespace
