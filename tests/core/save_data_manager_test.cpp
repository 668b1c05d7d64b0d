/*
 * Checks the typed settings and progress values against the text entries they are kept as in the
 * preference store. The fixture gives each of its tests an empty store, while the manager's static
 * members live in memory for the whole process and are not reset by it.
 */
#include "core/save_data_manager.h"

#include "store_fixture.h"

namespace {
using Save = SaveDataManager;

class SaveDataManagerTest : public test::FreshStore {};

TEST_F(SaveDataManagerTest, AFreshInstallReadsTheDefaults) {
  EXPECT_TRUE(Save::music());
  EXPECT_TRUE(Save::sound());
  EXPECT_TRUE(Save::vibration());
  EXPECT_FLOAT_EQ(Save::totalCash(), 100.0f);
  EXPECT_EQ(Save::TotalCompletedLevels(), 0);
  EXPECT_EQ(Save::IsTutorialCompleted(), 0);
  EXPECT_FALSE(Save::CharacterBoughtStatus(0));
  EXPECT_TRUE(store.Entries().empty());  // reading writes nothing
}

TEST_F(SaveDataManagerTest, SettingsAreOnOnlyForExactlyOn) {
  Save::set_sound(false);
  EXPECT_EQ(store.GetString("Sound"), "Off");
  Save::set_vibration(true);
  EXPECT_EQ(store.GetString("vibration"), "On");
  // Any text but the exact, case-sensitive "On" reads as off, even an empty entry.
  for (const char* stored : {"off", "on", "", "ON", "Off"}) {
    store.SetString("Music", stored);
    EXPECT_FALSE(Save::music()) << stored;
  }
  store.SetString("Music", "On");
  EXPECT_TRUE(Save::music());
}

TEST_F(SaveDataManagerTest, PurchaseFlagsByCharacterId) {
  EXPECT_FALSE(Save::CharacterBoughtStatus(3));
  // Asking for a character's status also leaves its id in the shared CharacterID, as buying does
  // below.
  EXPECT_EQ(Save::CharacterID, 3);
  EXPECT_TRUE(Save::BuyCharacter(true, 3));
  EXPECT_EQ(store.GetString("IsCharacterBought3"), "true");
  EXPECT_FALSE(Save::BuyCharacter(false, 0));
  EXPECT_EQ(store.GetString("IsCharacterBought0"), "false");
  EXPECT_EQ(Save::CharacterID, 0);
  EXPECT_EQ(Save::PurchaseKey(12), "IsCharacterBought12");
  EXPECT_EQ(Save::PurchaseKey(-4), "IsCharacterBought-4");
  // The flag is case-sensitive too: "True" does not count as bought.
  store.SetString("IsCharacterBought5", "True");
  EXPECT_FALSE(Save::CharacterBoughtStatus(5));
}

TEST_F(SaveDataManagerTest, CashIsAFloat) {
  Save::set_totalCash(Save::totalCash() + 33.333332f);
  EXPECT_EQ(Save::totalCash(), 133.33333f);
  // The default 100 plus 33.333332 is stored with nine significant digits, enough to read the same
  // float back.
  EXPECT_EQ(store.Entries().front().value, "133.333328");
}

TEST(SaveDataManagerMemory, StartsWithNoCharacterAndLevelZero) {
  EXPECT_EQ(Save::SelectedCharacterIndex, -1);
  EXPECT_EQ(Save::CurrentLevel, 0);
  EXPECT_EQ(Save::TutorialCurrentStep, 0);
}

}  // namespace
