/*
 * Reads the stored settings afresh on each call, so a setting changed a moment ago already decides
 * the next vibration and toggle state.
 */
#include "core/settings_feedback.h"

#include "core/save_data_manager.h"
#include "engine/platform/haptics.h"
#include "engine/ui/toggle.h"

void VibrateIfEnabled() {
  if (SaveDataManager::vibration()) engine::Haptics::Vibrate(45);
}

void ShowStoredSettings(engine::Toggle& music, engine::Toggle& sound, engine::Toggle& vibration) {
  music.SetIsOn(SaveDataManager::music());
  sound.SetIsOn(SaveDataManager::sound());
  vibration.SetIsOn(SaveDataManager::vibration());
}
