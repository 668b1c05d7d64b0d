/*
 * Pins down how tweens behave over time: delays, easing, loops, time scale, restarts, slot reuse
 * and the death of their targets. Each test makes tweens through Tweens, steps the world by whole
 * frames of 1/60 s and compares positions, handle state and the callback journal. Journal entries
 * carry the world's frame number, so the expected strings fix both the order of the callbacks and
 * their exact frame. Changing a duration, a delay or a Frames call means working those numbers out
 * again.
 */
#include <gtest/gtest.h>

#include "engine/base/time.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_manager.h"
#include "tween_fixture.h"

namespace {
using engine::Ease;
using engine::LoopType;
using engine::Time;
using engine::Vec3;
namespace Tweens = engine::Tweens;
using Strings = std::vector<std::string>;

struct TweenTest : test::TweenFixture {};

TEST_F(TweenTest, DelayedMoveStartsFromWhereTheObjectIsWhenTheDelayEnds) {
  auto move = Tweens::LocalMoveX(transform, 6, 1)
                  .SetDelay(0.5f)
                  .SetEase(Ease::Linear)
                  .OnStart(Note("start"))
                  .OnComplete(Note("complete"));
  Frames(10);
  transform.SetLocalPosition(Vec3(3, 7, 0));  // during the delay: becomes the start
  Frames(50);                                 // 0.5 s into the move
  // 60 frames are 1 s, of which the delay took 0.5 s; half of the way from 3 to 6 is 4.5. Had the
  // start been read when the tween was made, x would be 3.
  EXPECT_NEAR(X(), 4.5f, 1e-4f);
  EXPECT_EQ(transform.localPosition().y, 7);  // one axis only
  EXPECT_NEAR(move.Elapsed(), 0.5f, 1e-4f);
  // Delay and move take 1.5 s, or 90 frames. This stops at frame 89 to show that the tween does
  // not end early.
  Frames(29);
  EXPECT_TRUE(move.IsActive());
  Frames(1);
  EXPECT_EQ(X(), 6);
  EXPECT_FALSE(move.IsActive());
  EXPECT_EQ(journal, (Strings{"start@30", "complete@90"}));
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndCallbacksComeInOrder) {
  Tweens::LocalMove(transform, Vec3(0, 4, 0), 1)
      .OnStart(Note("start"))
      .OnUpdate([&] { journal.push_back("update " + std::to_string(transform.localPosition().y)); })
      .OnComplete(Note("complete"));
  Frames(30);
  EXPECT_NEAR(transform.localPosition().y, 3.0f, 1e-4f);  // 4 × OutQuad(0.5)
  Frames(30);
  EXPECT_EQ(journal.front(), "start@1");
  // The final update already sees the end value and comes before the completion callback, so it is
  // the entry next to last.
  EXPECT_EQ(journal[journal.size() - 2], "update 4.000000");
  EXPECT_EQ(journal.back(), "complete@60");
}

TEST_F(TweenTest, LoopsTurnAtTheirEndsAndCompleteOnce) {
  struct Case {
    LoopType type;
    int loops;
    std::vector<std::pair<int, float>> frameAndX;  // 30 frames per pass
  } cases[] = {
      {LoopType::Restart, 2, {{15, 0.5f}, {30, 0.0f}, {45, 0.5f}, {60, 1.0f}}},
      {LoopType::Yoyo,
       4,
       {{15, 0.5f}, {30, 1.0f}, {45, 0.5f}, {60, 0.0f}, {90, 1.0f}, {120, 0.0f}}},
      {LoopType::Incremental, 3, {{15, 0.5f}, {30, 1.0f}, {45, 1.5f}, {90, 3.0f}}},
  };
  for (const Case& c : cases) {
    transform.SetLocalPosition(Vec3(0));
    journal.clear();
    // The world keeps counting across the cases, so the frames in the table are relative to this
    // one.
    const long begin = world.frame();
    auto tween = Tweens::LocalMoveX(transform, 1, 0.5f)
                     .SetEase(Ease::Linear)
                     .SetLoops(c.loops, c.type)
                     .OnComplete(Note("complete"));
    for (auto [frame, x] : c.frameAndX) {
      Frames(static_cast<int>(begin + frame - world.frame()));
      // A restart pass begins at the start value on the frame it begins.
      EXPECT_NEAR(X(), x, 1e-4f) << static_cast<int>(c.type) << " frame " << frame;
    }
    EXPECT_FALSE(tween.IsActive());
    // One entry proves that completion fires after the last pass and not after each: three
    // Incremental passes of 30 frames give a single entry at begin + 90.
    EXPECT_EQ(journal, (Strings{"complete@" + std::to_string(begin + c.loops * 30)}));
  }
}

TEST_F(TweenTest, EndlessLoopsNeverCompleteUntilAskedTo) {
  auto pulse = Tweens::Scale(transform, 2.0f, 0.5f)
                   .SetLoops(-1, LoopType::Yoyo)
                   .SetEase(Ease::Linear)
                   .OnComplete(Note("complete"));
  Frames(600);
  EXPECT_TRUE(pulse.IsActive());
  EXPECT_NEAR(transform.localScale().x, 1.0f, 1e-3f);  // 20 passes: back at the start
  EXPECT_TRUE(std::isinf(pulse.Duration()));
  // 15 frames are half of the 21st pass, which runs from 1 up to 2, so completing here lands on 2.
  // In a pass running back, the end would be 1.
  Frames(15);
  pulse.Complete();  // ends with the pass it is in
  EXPECT_EQ(transform.localScale().x, 2.0f);
  EXPECT_FALSE(pulse.IsActive());
  EXPECT_EQ(journal, (Strings{"complete@615"}));
}

TEST_F(TweenTest, RealTimeTweensRunWhileTheTimeScaleIsZero) {
  auto* other = world.CreateObject("other");
  auto scaled =
      Tweens::LocalMoveX(transform, 1, 0.5f).SetEase(Ease::Linear).OnStart(Note("scaled"));
  auto real = Tweens::LocalMoveX(other->transform(), 1, 0.5f).SetEase(Ease::Linear).SetUpdate(true);
  // Set before the first frame, so the scaled tween has neither started nor read its start value
  // when time stops.
  Time::SetTimeScale(0);
  Frames(15);
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(scaled.Elapsed(), 0);
  EXPECT_TRUE(journal.empty());  // not even started
  EXPECT_NEAR(other->transform().localPosition().x, 0.5f, 1e-4f);
  Frames(15);
  EXPECT_FALSE(real.IsActive());
  Time::SetTimeScale(1);
  Frames(30);
  EXPECT_FALSE(scaled.IsActive());
  // Frames are still counted while scaled time stands still: 30 pass at scale 0, and the tween
  // starts on the next one, 31.
  EXPECT_EQ(journal, (Strings{"scaled@31"}));
}

TEST_F(TweenTest, RestartByIdReplaysFromTheStartIncludingTheDelay) {
  auto tween = Tweens::LocalMoveX(transform, 1, 0.5f)
                   .SetEase(Ease::Linear)
                   .SetDelay(0.25f)
                   .SetId("pulse")
                   .SetAutoKill(false)
                   .OnStart(Note("start"))
                   .OnComplete(Note("complete"));
  // The tween ends at frame 45 (15 of delay, 30 of move). It is still there at frame 60 only
  // because auto-kill is off, and the restart by id depends on that.
  Frames(60);
  EXPECT_TRUE(tween.IsComplete());
  EXPECT_EQ(X(), 1);
  EXPECT_EQ(Tweens::Restart("pulse"), 1);
  EXPECT_EQ(Tweens::Restart("nobody"), 0);
  EXPECT_EQ(X(), 0);  // back at the start values it read the first time
  EXPECT_TRUE(tween.IsActive());
  Frames(14);  // the delay again
  EXPECT_EQ(X(), 0);
  Frames(16);
  // 14 and 16 frames make 30 since the restart; less the 15 of delay, that is half of the move.
  EXPECT_NEAR(X(), 0.5f, 1e-4f);
  Frames(15);
  // The restart came at frame 60, so the second run repeats the first one's 15 and 45 as 75 and
  // 105.
  EXPECT_EQ(journal, (Strings{"start@15", "complete@45", "start@75", "complete@105"}));
  EXPECT_EQ(Tweens::Kill("pulse"), 1);
  EXPECT_FALSE(tween.IsComplete());
  EXPECT_EQ(Tweens::Restart("pulse"), 0);
}

TEST_F(TweenTest, TweenMadeDuringAFrameFirstAdvancesOnTheNext) {
  // Made at step 4 of frame 1, it ends when a half-second wait begun then would.
  struct Starter : engine::Component {
    engine::TweenHandle made;
    void Update() override {
      // The frame check keeps this to one tween; without it, Update would make another as soon as
      // the first had ended.
      if (!made.IsActive() && Time::frameCount() == 1)
        made = Tweens::LocalMoveX(transform(), 1, 0.5f);
    }
  };
  auto* starter = object->AddComponent<Starter>();
  Frames(2);  // Start on frame 1's step 2, Update makes the tween the same frame
  // Two frames have passed but only one step counts, since the frame that made the tween did not
  // advance it. Its 30 steps are therefore frames 2 to 31.
  EXPECT_NEAR(starter->made.Elapsed(), 1.0f / 60, 1e-5f);
  Frames(28);
  EXPECT_TRUE(starter->made.IsActive());
  Frames(1);
  EXPECT_FALSE(starter->made.IsActive());
  EXPECT_EQ(world.frame(), 31);
}

TEST_F(TweenTest, KeepsRunningWhileItsTargetIsInactive) {
  auto move = Tweens::LocalMoveX(transform, 1, 0.5f).SetEase(Ease::Linear);
  object->SetActive(false);
  Frames(30);
  EXPECT_EQ(X(), 1);
  EXPECT_FALSE(move.IsActive());
}

TEST_F(TweenTest, DiesQuietlyWithItsTarget) {
  struct Part : engine::Component {};
  struct Case {
    const char* what;
    float delay;
    bool componentTarget;
  } cases[] = {{"object destroyed mid-run", 0, false},
               {"object destroyed during the delay", 1, false},
               {"component target destroyed", 0, true}};
  for (const Case& c : cases) {
    auto* victim = world.CreateObject(c.what);
    auto* part = victim->AddComponent<Part>();
    int updates = 0, completions = 0;
    float value = 0;
    // The Float tween is tied to the component alone, so its case destroys just that part and
    // leaves the object alive.
    auto tween = c.componentTarget ? Tweens::Float(
                                         0, 1, 0.5f, [&](float v) { value = v; }, part)
                                   : Tweens::LocalMoveX(victim->transform(), 1, 0.5f);
    tween.SetDelay(c.delay).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completions; });
    Frames(10);
    if (c.componentTarget)
      world.DestroyNow(part);
    else
      world.DestroyNow(victim);
    // Counted after the destruction, so one more update in the next 60 frames would show. Those
    // frames also run past the 1 s delay of the second case, where a surviving tween would start.
    const int updatesBefore = updates;
    Frames(60);
    EXPECT_FALSE(tween.IsActive()) << c.what;
    EXPECT_EQ(updates, updatesBefore) << c.what;
    EXPECT_EQ(completions, 0) << c.what;
  }
  EXPECT_EQ(TweensOf(world).activeCount(), 0);
}

TEST_F(TweenTest, LaterTweensWriteLastWhateverSlotTheyReuse) {
  // Holds the earlier slot, so that killing it leaves a gap in front of the first scale tween for
  // the later one to fill.
  auto placeholder = Tweens::LocalMoveX(transform, 9, 1);
  auto first = Tweens::Scale(transform, 1.0f, 0.1f);
  placeholder.Kill();
  Tweens::Scale(transform, 1.1f, 0.2f);  // takes the slot before the first one's
  // Set after both tweens are made but before a step: they read their start values on their first
  // step, so the first begins at 0.5.
  transform.SetLocalScale(Vec3(0.5f));
  Frames(3);
  EXPECT_TRUE(first.IsActive());
  // The second starts from what the first wrote on frame 1, and writes after it.
  const float firstAtFrame1 = 0.5f + 0.5f * engine::EaseValue(Ease::OutQuad, 1.0f / 6);
  const float second =
      firstAtFrame1 + (1.1f - firstAtFrame1) * engine::EaseValue(Ease::OutQuad, 0.25f);
  // After frame 1 the first tween has written 0.6528. Three frames are a quarter of 0.2 s, where
  // OutQuad gives 0.4375, so the second writes 0.6528 + 0.4472 × 0.4375 = 0.8484.
  EXPECT_NEAR(transform.localScale().x, second, 1e-5f);
  Frames(20);
  EXPECT_NEAR(transform.localScale().x, 1.1f, 1e-5f);
}

TEST_F(TweenTest, CallbacksMayMakeAndKillTweensWhileTheyStep) {
  auto* other = world.CreateObject("other");
  // Declared ahead of the leader because its callback captures both by reference; the follower is
  // assigned only after the leader exists, which puts it later in the step order.
  engine::TweenHandle follower, made;
  auto leader = Tweens::LocalMoveX(transform, 1, 0.5f).OnComplete([&] {
    follower.Kill();  // later in this frame's order: it does not move this frame
    made = Tweens::LocalMoveY(transform, 1, 0.5f).SetEase(Ease::Linear);
  });
  follower = Tweens::LocalMoveX(other->transform(), 1, 1).SetEase(Ease::Linear);
  auto quitter = Tweens::LocalMoveZ(other->transform(), 1, 1).OnComplete(Note("quitter done"));
  // Attached in a separate statement because the callback uses the handle itself. The tween dies
  // on its first update, so its completion note must never reach the journal.
  quitter.OnUpdate([&] { quitter.Kill(); });
  Frames(30);
  EXPECT_FALSE(leader.IsActive());
  EXPECT_FALSE(follower.IsActive());
  // The follower moved on 29 frames; on the 30th the leader completed first and killed it before
  // its step.
  EXPECT_NEAR(other->transform().localPosition().x, 29.0f / 60, 1e-4f);
  EXPECT_FALSE(quitter.IsActive());
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(made.IsActive());
  EXPECT_EQ(made.Elapsed(), 0);  // made during the step: first advances next frame
  Frames(1);
  EXPECT_NEAR(made.Elapsed(), 1.0f / 60, 1e-5f);
}

TEST_F(TweenTest, StaleHandlesDoNothing) {
  auto gone = Tweens::LocalMoveX(transform, 1, 1);
  gone.Kill();
  auto live = Tweens::LocalMoveX(transform, 2, 1);  // reuses the slot
  // The old handle must not reach the tween that now lives in its slot: a kill, restart or delay
  // through it leaves the live one as it was.
  gone.Kill();
  gone.Restart();
  gone.SetDelay(5);
  EXPECT_FALSE(gone.IsActive());
  EXPECT_EQ(gone.Duration(), 0);
  EXPECT_TRUE(live.IsActive());
  EXPECT_FALSE(engine::TweenHandle().IsActive());
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndPauseHolds) {
  auto move = Tweens::LocalMoveX(transform, 1, 1).OnComplete(Note("complete"));
  Frames(10);
  move.Pause();
  const float held = X();
  Frames(10);
  EXPECT_EQ(X(), held);
  EXPECT_FALSE(move.IsPlaying());
  move.Play();
  Frames(1);
  EXPECT_GT(X(), held);
  move.Kill(true);
  EXPECT_EQ(X(), 1);
  // 10 frames running, 10 paused and 1 more make frame 21. Kill(true) fires the completion at
  // once, without waiting for a step.
  EXPECT_EQ(journal, (Strings{"complete@21"}));
}

}  // namespace
