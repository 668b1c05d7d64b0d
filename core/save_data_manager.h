#pragma once
// The player's stored progress and settings, read and written through the preference
// store on every access (no cache), and the values the game keeps in memory for the
// length of a run: the chosen character and level and the tutorial step.
#include <string>

#include "engine/platform/pref_store.h"

class SaveDataManager {
 public:
  // Settings: on exactly when the stored string is "On".
  static bool music();
  static void set_music(bool on);  // also applies the setting to the running music
  static bool sound();
  static void set_sound(bool on);
  static bool vibration();
  static void set_vibration(bool on);

  static float totalCash();
  static void set_totalCash(float cash);
  // The part of a reward on show that its flying coins have not credited yet. It is
  // kept beside the cash, so a run killed while the coins fly loses none of it:
  // PayCashOwed credits it when the next run's menu or level starts.
  static float cashOwed();
  static void set_cashOwed(float owed);
  static void PayCashOwed();
  static int TotalCompletedLevels();
  static void set_TotalCompletedLevels(int level);
  static int IsTutorialCompleted();
  static void set_IsTutorialCompleted(int completed);

  // The purchase flag of the character whose ID is in CharacterID.
  static bool IsCharacterBought();
  static void set_IsCharacterBought(bool bought);
  static bool BuyCharacter(bool IsUnlock, int ID);
  static bool CharacterBoughtStatus(int ID);
  // "IsCharacterBought" followed by the ID in decimal.
  static std::string PurchaseKey(int ID);

  // Keeps the store writes of one event of the game (a purchase, a claimed reward, a won
  // level) together while it lives: a kill at any moment leaves all of them or none.
  using Transaction = engine::PrefStore::Transaction;

  // In-memory values, from program start to its end.
  static inline int CharacterID = 0;
  static inline int SelectedCharacterIndex = -1;
  static inline int CurrentLevel = 0;
  static inline int TutorialCurrentStep = 0;
  static inline bool IsTutorialStarted = false;

  // Shows the in-memory values in the state dump.
  static void RegisterDumpValues();
};
