#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/orbit_rig.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/look_drag_relay.h"
#include "ui_fixture.h"

namespace {
using engine::Vec2;

// The HUD's drag area with the tutorial's own press listener, and a rig placed later
// that turns by the area's drags.
class LookDragRelayTest : public test::UiTest {
 protected:
  engine::SceneObject* area = Panel("CameraMovePanel", nullptr, 0, 0, 800, 600);
  engine::EventTrigger* trigger = area->AddComponent<engine::EventTrigger>();
  engine::SceneObject* rigObject = world.CreateObject("ThirdPersonRig");
  engine::OrbitRig* rig = rigObject->AddComponent<engine::OrbitRig>();

  void SetUp() override {
    auto* relay = rigObject->AddComponent<engine::LookDragRelay>();
    relay->area.Reset(area);
    relay->rig.Reset(rig);
    world.Step(1.0f / 60);
  }
};

TEST_F(LookDragRelayTest, DragsAcrossTheAreaTurnTheRigBesideTheAreasOwnListeners) {
  std::vector<std::string> heard;
  trigger->AddListener(engine::EventTriggerType::PointerDown, [&] { heard.push_back("down"); });
  const float pitch = rig->pitch;
  Press(100, 100);
  Move(150, 100);
  Move(200, 120);  // up the screen
  Release(200, 120);
  EXPECT_NEAR(rig->yaw, 100 * rig->degreesPerPixel, 1e-4f);
  EXPECT_NEAR(rig->pitch, pitch - 20 * rig->degreesPerPixel, 1e-4f);
  EXPECT_EQ(heard, std::vector<std::string>{"down"});

  // The rig's character gone, the area's drags turn nothing and its reader goes too.
  world.Destroy(rigObject->GetComponent<engine::LookDragRelay>());
  world.Step(1.0f / 60);
  world.Step(1.0f / 60);
  EXPECT_EQ(area->GetComponent<engine::LookDragReader>(), nullptr);
  const float yaw = rig->yaw;
  Press(100, 100);
  Move(300, 100);
  Release(300, 100);
  EXPECT_EQ(rig->yaw, yaw);
}

}  // namespace
