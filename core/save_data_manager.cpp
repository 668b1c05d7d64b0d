/*
 * Maps typed getters and setters onto string, float and int entries of the preference store, with
 * a default for each key not stored yet. The music and sound setters also pass the new state on to
 * the running audio. The purchase flags depend on CharacterID, which picks the key, so it has to
 * be set before a flag is read or written. Owed cash moves into the total as one transaction.
 */
#include "core/save_data_manager.h"

#include <nlohmann/json.hpp>

#include "core/global_audio_player.h"
#include "engine/audio/audio_system.h"
#include "engine/platform/pref_store.h"
#include "engine/reflect/static_values.h"

namespace {
engine::PrefStore& Store() {
  return engine::PrefStore::Get();
}

// A key never stored counts as on; any text other than exactly "On" counts as off.
bool Setting(const char* key) {
  return Store().GetString(key, "On") == "On";
}
void StoreSetting(const char* key, bool on) {
  Store().SetString(key, on ? "On" : "Off");
}
}  // namespace

bool SaveDataManager::music() {
  return Setting("Music");
}
void SaveDataManager::set_music(bool on) {
  // Stored first, because MusicOnOff takes the mute state from the stored setting.
  StoreSetting("Music", on);
  GlobalAudioPlayer::MusicOnOff();
  // A level's own tune goes quiet with the scene's.
  engine::AudioSystem::SetMusicMuted(!on);
}
bool SaveDataManager::sound() {
  return Setting("Sound");
}
void SaveDataManager::set_sound(bool on) {
  StoreSetting("Sound", on);
  // The level's own sources (a stream, a laser, the hooves) fall silent with it.
  engine::AudioSystem::SetEffectsMuted(!on);
}
bool SaveDataManager::vibration() {
  return Setting("vibration");
}
void SaveDataManager::set_vibration(bool on) {
  StoreSetting("vibration", on);
}

float SaveDataManager::totalCash() {
  return Store().GetFloat("totalCash", 100.0f);
}
void SaveDataManager::set_totalCash(float cash) {
  Store().SetFloat("totalCash", cash);
}
float SaveDataManager::cashOwed() {
  return Store().GetFloat("CashOwed", 0.0f);
}
void SaveDataManager::set_cashOwed(float owed) {
  Store().SetFloat("CashOwed", owed);
}
// A scene's reward groups pay what they owe as the scene goes, so whatever is owed
// when the next one starts was left by a run that was killed.
void SaveDataManager::PayCashOwed() {
  const float owed = cashOwed();
  if (owed == 0) return;
  // With 100 in cash and 40 owed, the store ends at 140 and 0. A kill between two separate writes
  // would leave the 40 owed and pay it again.
  Transaction pay;
  set_totalCash(totalCash() + owed);
  set_cashOwed(0);
}
int SaveDataManager::TotalCompletedLevels() {
  return Store().GetInt("TotalCompletedLevels", 0);
}
void SaveDataManager::set_TotalCompletedLevels(int level) {
  Store().SetInt("TotalCompletedLevels", level);
}
int SaveDataManager::IsTutorialCompleted() {
  return Store().GetInt("TutorialCompleted", 0);
}
void SaveDataManager::set_IsTutorialCompleted(int completed) {
  Store().SetInt("TutorialCompleted", completed);
}

std::string SaveDataManager::PurchaseKey(int ID) {
  return "IsCharacterBought" + std::to_string(ID);
}

bool SaveDataManager::IsCharacterBought() {
  return Store().GetString(PurchaseKey(CharacterID), "false") == "true";
}
void SaveDataManager::set_IsCharacterBought(bool bought) {
  Store().SetString(PurchaseKey(CharacterID), bought ? "true" : "false");
}

// CharacterID stays at ID afterwards, so later flag calls address this character. Passing false
// clears the flag.
bool SaveDataManager::BuyCharacter(bool IsUnlock, int ID) {
  CharacterID = ID;
  set_IsCharacterBought(IsUnlock);
  return IsCharacterBought();
}

// Even this query leaves CharacterID changed to ID.
bool SaveDataManager::CharacterBoughtStatus(int ID) {
  CharacterID = ID;
  return IsCharacterBought();
}

void SaveDataManager::RegisterDumpValues() {
  using engine::StaticValues::Register;
  // The functions read the static members when called, so a dump shows the values of that moment,
  // not those at registration.
  Register("SaveDataManager.CharacterID", [] { return engine::Json(CharacterID); });
  Register("SaveDataManager.SelectedCharacterIndex",
           [] { return engine::Json(SelectedCharacterIndex); });
  Register("SaveDataManager.CurrentLevel", [] { return engine::Json(CurrentLevel); });
  Register("SaveDataManager.TutorialCurrentStep", [] { return engine::Json(TutorialCurrentStep); });
  Register("SaveDataManager.IsTutorialStarted", [] { return engine::Json(IsTutorialStarted); });
}
