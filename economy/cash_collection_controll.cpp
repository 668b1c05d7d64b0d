#include "economy/cash_collection_controll.h"

#include "core/save_data_manager.h"
#include "economy/cash_hud.h"
#include "engine/audio/audio_source.h"
#include "engine/tween/tween.h"

namespace {
constexpr float kStagger = 0.025f;
constexpr float kBurstSeconds = 0.35f;
constexpr float kFlightSeconds = 1.0f;
constexpr float kPulseSeconds = 0.02f;

// Through the gameplay HUD where there is one, so its counter shows the new total;
// elsewhere (the main menu's welcome-back reward) straight to the store.
void CreditCash(float amount) {
  if (CashHud* hud = CashHud::current())
    hud->AddCashUpdate(amount);
  else
    SaveDataManager::set_totalCash(SaveDataManager::totalCash() + amount);
}
}  // namespace

int CashCollectionControll::pieceCount() const {
  return transform().childCount();
}

void CashCollectionControll::OnEnable() {
  index = index1 = index2 = 0;
  const int count = pieceCount();
  for (int i = 0; i < count; ++i) BurstOut(i);
  // With no pieces there is nothing to share out.
  pricepercash = count > 0 ? totalCash / static_cast<float>(count) : 0.0f;
  runReward_ = totalCash;
  credited_ = 0;
  // The reward is the player's from now on, whatever becomes of the run.
  SaveDataManager::set_cashOwed(Outstanding());
}

// Leaving the complete screen (HOME, NEXT) or quitting while coins fly destroys them
// with their tweens. The HUD may be gone already, so the rest goes straight to the store.
void CashCollectionControll::OnDestroy() {
  const float rest = Outstanding();
  if (rest == 0) return;
  SaveDataManager::Transaction payment;
  SaveDataManager::set_totalCash(SaveDataManager::totalCash() + rest);
  SaveDataManager::set_cashOwed(0);
}

// Whole while nothing has landed, so a reward left at once is credited exactly.
float CashCollectionControll::Outstanding() const {
  if (index2 >= pieceCount()) return 0;
  return runReward_ - credited_;
}

// The callbacks hold a Ref, so a group destroyed mid-run is left alone.
void CashCollectionControll::BurstOut(int order) {
  engine::Transform& piece = *transform().GetChild(index);
  const engine::Vec3 layout = piece.position();
  piece.gameObject().SetActive(true);
  piece.SetPosition(StartingPosition->transform().position());
  engine::Ref<CashCollectionControll> self(this);
  engine::Tweens::Sequence()
      .AppendInterval(static_cast<float>(order) * kStagger)
      .Append(engine::Tweens::Move(piece, layout, kBurstSeconds)
                  .SetEase(engine::Ease::InSine)
                  .OnComplete([self] {
                    if (self) self->FlyToCounter();
                  }));
  ++index;
}

void CashCollectionControll::FlyToCounter() {
  engine::Transform& piece = *transform().GetChild(index1);
  engine::Ref<CashCollectionControll> self(this);
  engine::Tweens::Sequence()
      .AppendInterval(static_cast<float>(index1) * kStagger)
      .Append(engine::Tweens::Move(piece, TargetPosition->transform().position(), kFlightSeconds)
                  .SetEase(engine::Ease::InSine)
                  .OnComplete([self] {
                    if (self) self->PulseCounter();
                  }))
      .Append(engine::Tweens::Scale(piece, engine::Vec3(1.0f), kFlightSeconds));
  ++index1;
}

// An inactive group starts no sound: the last piece lands after the group has hidden.
void CashCollectionControll::PulseCounter() {
  auto* sound = gameObject().GetComponent<engine::AudioSource>();
  if (sound && sound->isActiveAndEnabled() && !sound->isPlaying() && SaveDataManager::sound())
    sound->Play();
  engine::Transform* counter = TargetPosition->transform().parent();
  if (!counter) throw engine::MissingReference("TargetPosition's parent (the cash counter)");
  counter->SetLocalScale(engine::Vec3(1.1f));
  engine::Ref<CashCollectionControll> self(this);
  engine::Tweens::Scale(*counter, engine::Vec3(1.0f), kPulseSeconds).OnComplete([self] {
    if (self) self->Arrive();
  });
}

void CashCollectionControll::Arrive() {
  transform().GetChild(index2)->gameObject().SetActive(false);
  ++index2;
  if (index2 >= pieceCount() - 1) Deactive();
  // The last share is what the others left, so the shares add up to the reward exactly.
  const float share = index2 >= pieceCount() ? runReward_ - credited_ : pricepercash;
  credited_ += share;
  SaveDataManager::Transaction payment;
  CreditCash(share);
  SaveDataManager::set_cashOwed(Outstanding());
}

void CashCollectionControll::Deactive() {
  gameObject().SetActive(false);
  if (auto* sound = gameObject().GetComponent<engine::AudioSource>()) sound->Pause();
}
