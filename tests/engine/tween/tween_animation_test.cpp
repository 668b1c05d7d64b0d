/*
 * Runs the TweenAnimation component through a stepped world, and reaches its operations and fields
 * by name through the type registry. The component makes its tween from its own fields, either at
 * its start or when Play is called, and its id lets Tweens::Restart find that tween. The fields
 * therefore have to be set before the first frame or the Play call.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/reflect/type_info.h"
#include "engine/tween/tween_animation.h"
#include "tween_fixture.h"

namespace {
using engine::Ease;
using engine::TweenAnimation;
using engine::Vec3;
namespace Tweens = engine::Tweens;

struct TweenAnimationTest : test::TweenFixture {
  TweenAnimation* Lift(bool autoPlay) {
    auto* lift = object->AddComponent<TweenAnimation>();
    lift->type = TweenAnimation::Type::LocalMove;
    lift->to = Vec3(0, 2, 0);
    lift->duration = 0.5f;
    lift->ease = Ease::Linear;
    lift->id = "Lift";
    lift->autoPlay = autoPlay;
    return lift;
  }
  float Y() const { return transform.localPosition().y; }
};

TEST_F(TweenAnimationTest, PlaysFromStartAndRestartsByItsId) {
  TweenAnimation* lift = Lift(true);
  Frames(1);  // Start makes the tween; it first advances on the next frame
  EXPECT_TRUE(lift->tween().IsActive());
  Frames(30);
  EXPECT_EQ(Y(), 2);
  EXPECT_TRUE(lift->tween().IsComplete());  // kept for a restart
  EXPECT_EQ(Tweens::Restart("Lift"), 1);
  EXPECT_EQ(Y(), 0);
  Frames(15);
  // 15 frames are 0.25 s, half of the linear 0.5 s move to 2, so the restarted lift is at 1.
  EXPECT_NEAR(Y(), 1, 1e-4f);
  world.DestroyNow(lift);
  // The count drops to 0 because destroying the component takes its kept tween along.
  EXPECT_EQ(Tweens::Restart("Lift"), 0);
}

TEST_F(TweenAnimationTest, WaitsForPlayWithoutAutoPlay) {
  TweenAnimation* lift = Lift(false);
  Frames(5);
  EXPECT_FALSE(lift->tween().IsActive());
  EXPECT_TRUE(engine::CallOperation(*lift, "Play", nullptr, nullptr));
  Frames(30);
  EXPECT_EQ(Y(), 2);
  EXPECT_TRUE(engine::CallOperation(*lift, "Kill", nullptr, nullptr));
  // The move had finished at 2, yet a killed tween no longer reports itself complete.
  EXPECT_FALSE(lift->tween().IsComplete());
}

TEST_F(TweenAnimationTest, ContentNamesItsFieldsAndEnumerations) {
  const engine::TypeInfo* type = engine::Registry::Get().Find("TweenAnimation");
  ASSERT_NE(type, nullptr);
  for (const char* field : {"type", "to", "duration", "delay", "ease", "loops", "loopType",
                            "rotateMode", "id", "autoPlay", "autoKill", "enabled"})
    EXPECT_NE(type->FindField(field), nullptr) << field;
  auto* pulse = object->AddComponent<TweenAnimation>();
  pulse->ease = Ease::InOutSine;
  pulse->loopType = engine::LoopType::Yoyo;
  EXPECT_EQ(type->FindField("ease")->get(pulse), "InOutSine");
  EXPECT_EQ(type->FindField("loopType")->get(pulse), "Yoyo");
  EXPECT_EQ(type->FindField("type")->get(pulse), "Move");
}

}  // namespace
