/*
 * Tests sequences, which place tweens, pauses and callbacks on one timeline and then drive them.
 * The fixture steps frames of 1/60 s and Note writes "name@frame" into a journal, so the tests can
 * check both positions and the exact frame of a callback. Once nested, a tween follows its
 * sequence: it ignores its own controls and ends when the sequence ends or is killed.
 */
#include <gtest/gtest.h>

#include "engine/tween/tween.h"
#include "engine/tween/tween_manager.h"
#include "tween_fixture.h"

namespace {
using engine::Ease;
using engine::LoopType;
using engine::Vec3;
namespace Tweens = engine::Tweens;
using Strings = std::vector<std::string>;

struct SequenceTest : test::TweenFixture {};

TEST_F(SequenceTest, StepsPlayAtTheirPlaceOnTheTimeline) {
  auto moveX =
      Tweens::LocalMoveX(transform, 1, 0.5f).SetEase(Ease::Linear).OnComplete(Note("moved"));
  auto moveY = Tweens::LocalMoveY(transform, 2, 0.25f).SetEase(Ease::Linear);
  auto sequence = Tweens::Sequence()
                      .AppendCallback(Note("begin"))
                      .AppendInterval(0.25f)
                      .Append(moveX)  // 0.25 .. 0.75
                      .Join(moveY)    // 0.25 .. 0.5
                      .AppendCallback(Note("after"))
                      .PrependInterval(0.5f)  // everything half a second later
                      .OnComplete(Note("done"));
  // The joined moveY runs beside moveX and adds nothing: 0.5 + 0.25 + 0.5 = 1.25 s, or 75 frames.
  EXPECT_FLOAT_EQ(sequence.Duration(), 1.25f);
  Frames(20);
  transform.SetLocalPosition(Vec3(3, 0, 0));  // before the move is reached: its start
  Frames(25);                                 // 0.75 s: the moves begin
  EXPECT_NEAR(X(), 3, 1e-4f);
  // 15 frames are 0.25 s: half of moveX and the whole of moveY, so y is exactly at its goal.
  Frames(15);
  EXPECT_NEAR(X(), 2, 1e-4f);  // halfway from 3 to 1
  EXPECT_EQ(transform.localPosition().y, 2);
  EXPECT_TRUE(moveX.IsActive());
  Frames(15);
  EXPECT_EQ(X(), 1);
  EXPECT_FALSE(sequence.IsActive());
  EXPECT_FALSE(moveX.IsActive());  // went with its sequence
  // The prepended pause moves "begin" from 0 to 0.5 s, frame 30. The other three fall on frame 75
  // and keep their order: the tween's own completion, the callback after it, then the sequence's.
  EXPECT_EQ(journal, (Strings{"begin@30", "moved@75", "after@75", "done@75"}));
}

TEST_F(SequenceTest, LoopedSequencesReplayTheirCallbacks) {
  struct Case {
    LoopType type;
    // With Yoyo the second pass runs backwards from 15 to 30, so the callback at the far end is
    // met at 15 and again when the third pass ends at 45.
    Strings fired;  // a 0.25 s pass is 15 frames
  } cases[] = {
      {LoopType::Restart, {"tick@15", "tick@30", "tick@45"}},
      {LoopType::Yoyo, {"tick@15", "tick@45"}},  // the turn passes it once
  };
  for (const Case& c : cases) {
    journal.clear();
    // The cases share one world whose frame count runs on, so frames are counted from here.
    const long begin = world.frame();
    Tweens::Sequence()
        .AppendInterval(0.25f)
        .AppendCallback([&] { journal.push_back("tick@" + std::to_string(world.frame() - begin)); })
        .SetLoops(3, c.type);
    // Three passes take 45 frames; the rest leaves room for a stray fourth call to show and lets
    // the sequence finish before the next case.
    Frames(60);
    EXPECT_EQ(journal, c.fired) << static_cast<int>(c.type);
  }
}

TEST_F(SequenceTest, RestartLoopsRewindTheirTweens) {
  auto sequence = Tweens::Sequence()
                      .Append(Tweens::LocalMoveX(transform, 1, 0.25f).SetEase(Ease::Linear))
                      .Append(Tweens::LocalMoveY(transform, 1, 0.25f).SetEase(Ease::Linear))
                      .SetLoops(2);
  // A pass is 0.25 + 0.25 = 0.5 s, which is 30 frames. Both moves must be back at their start,
  // including y, whose turn comes later in the pass.
  Frames(30);  // the second pass has just begun
  EXPECT_NEAR(X(), 0, 1e-4f);
  EXPECT_EQ(transform.localPosition().y, 0);
  Frames(30);
  EXPECT_EQ(transform.localPosition(), Vec3(1, 1, 0));
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, ItsTweensDoNotPlayOnTheirOwn) {
  auto move = Tweens::LocalMoveX(transform, 1, 0.25f);
  auto sequence = Tweens::Sequence().AppendInterval(1).Append(move);
  // If either call took effect, X would leave 0 within these 30 frames, as the sequence itself
  // does not reach the move before 1 s.
  move.Restart();
  move.Complete();
  Frames(30);
  EXPECT_EQ(X(), 0);
  EXPECT_TRUE(move.IsActive());
  sequence.Kill();
  EXPECT_FALSE(move.IsActive());
}

TEST_F(SequenceTest, RefusesWhatCannotBeNested) {
  auto started = Tweens::LocalMoveX(transform, 1, 1);
  // One frame is enough to make the tween count as started, after which Append ignores it: the
  // duration stays 0.5 and does not become 1.5.
  Frames(1);
  auto sequence = Tweens::Sequence().AppendInterval(0.5f).Append(started);
  auto inner = Tweens::LocalMoveY(transform, 1, 1);
  // The handle is dropped at once, yet inner remains taken by that sequence.
  Tweens::Sequence().Append(inner);
  sequence.Append(inner).Append(sequence);  // already nested; itself
  EXPECT_EQ(sequence.Duration(), 0.5f);
  // Adding an interval to a plain tween is ignored and leaves its duration at 1.
  auto notSequence = Tweens::LocalMoveZ(transform, 1, 1).AppendInterval(2);
  EXPECT_EQ(notSequence.Duration(), 1);
  Frames(2);
  sequence.AppendInterval(1);  // started: its layout is fixed
  EXPECT_TRUE(sequence.IsActive());
  EXPECT_EQ(sequence.Duration(), 0.5f);
}

TEST_F(SequenceTest, KillingTheSequenceFromItsOwnCallbackStopsIt) {
  // Declared before it is assigned so that the callback can capture it by reference. The callback
  // first runs inside Frames, when the handle has been filled in.
  engine::TweenHandle sequence;
  sequence = Tweens::Sequence()
                 .AppendCallback([&] { sequence.Kill(); })
                 .Append(Tweens::LocalMoveX(transform, 1, 0.25f))
                 .OnComplete(Note("done"));
  Frames(30);
  EXPECT_EQ(X(), 0);
  EXPECT_TRUE(journal.empty());
  // Nothing is left running: the kill took the nested move along, and neither it nor "done"
  // followed in the same update.
  EXPECT_EQ(TweensOf(world).activeCount(), 0);
}

}  // namespace
