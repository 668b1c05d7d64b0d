#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"

// The cash-fly animation of a reward. Its children are the cash pieces: on each enable
// they burst out of StartingPosition to their resting layout, then fly one by one to
// TargetPosition; every arrival pulses the counter (TargetPosition's parent), plays the
// counting sound (the group's audio source) and credits totalCash / pieces (the last
// piece what the others left). A reward on show is the player's however soon its
// screen is left: what has not landed when the group goes with its scene is credited
// then, and what a killed run had not credited is kept in the store as owed cash.
class CashCollectionControll : public engine::Component {
 public:
  int index = 0;   // next piece to burst out
  int index1 = 0;  // next piece to fly to the counter
  int index2 = 0;  // pieces arrived, and the next one to hide
  float pricepercash = 0;
  // Set by the owner before it activates the group.
  float totalCash = 0;
  engine::Ref<engine::SceneObject> TargetPosition;
  engine::Ref<engine::SceneObject> StartingPosition;

  void OnEnable() override;
  void OnDestroy() override;
  // Hides the group and pauses its counting sound.
  void Deactive();

 private:
  void BurstOut(int order);
  void FlyToCounter();
  void PulseCounter();
  void Arrive();
  int pieceCount() const;
  // The part of this run's reward that no arrival has credited yet.
  float Outstanding() const;

  float runReward_ = 0;  // totalCash as the run started
  float credited_ = 0;   // the shares this run has credited
};
