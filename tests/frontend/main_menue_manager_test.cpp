/*
 * Plays the main menu without a window and checks what its commands change: panels, the pref
 * store, the static save data, the haptics counter and the log. Tests put stored values and
 * settings in place first, then StartMenu runs the start-up, ButtonsClicked sends a command
 * string, and Seconds or Frames lets routines advance. Time scale, vibration counts and
 * SaveDataManager are static, so tests set them explicitly or compare against a baseline.
 */
#include <gtest/gtest.h>

#include "../support/log_messages.h"
#include "core/save_data_manager.h"
#include "engine/anim/animal_controller.h"
#include "engine/base/time.h"
#include "engine/platform/haptics.h"
#include "engine/platform/pref_store.h"
#include "engine/platform/url_opener.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "main_menu_scene.h"

namespace {
using Strings = std::vector<std::string>;

class MainMenueManagerTest : public test::MainMenuScene {
 protected:
  // Time scale is static and some tests here leave it at 0, which would carry over into whichever
  // test runs next.
  ~MainMenueManagerTest() override { engine::Time::SetTimeScale(1); }
};

TEST_F(MainMenueManagerTest, TheFirstStartClicksOnceAndLaterStartsDoNot) {
  // The counter belongs to the process, not to this menu, so the test measures from a baseline.
  const int before = engine::Haptics::vibrationCount();
  StartMenu();
  EXPECT_EQ(engine::Haptics::vibrationCount(), before + 1);
  EXPECT_EQ(engine::Haptics::lastVibrationMs(), 45);
  // The fallback of 1 makes a missing key fail: the 0 has to have been stored.
  EXPECT_EQ(store.GetInt("IsShowRateHere", 1), 0);
  // Only the menu object goes; the store stays, so the second StartMenu counts as a later start.
  menu->gameObject().world().DestroyNow(&menu->gameObject());
  StartMenu();
  EXPECT_EQ(engine::Haptics::vibrationCount(), before + 1);
}

TEST_F(MainMenueManagerTest, StartUpClearsTheSelectionGrantsTheFirstCharacterAndShowsIt) {
  // Start-up must overwrite both this 2 and the zero time scale below; starting from the expected
  // values would prove nothing.
  SaveDataManager::SelectedCharacterIndex = 2;
  engine::Time::SetTimeScale(0);
  testing::internal::CaptureStderr();
  StartMenu();
  const Strings log = test::LogMessages(testing::internal::GetCapturedStderr());
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_EQ(MainMenueManager::Instance.get(), menu);
  EXPECT_EQ(SaveDataManager::SelectedCharacterIndex, -1);
  EXPECT_EQ(store.GetString("IsCharacterBought0"), "true");
  EXPECT_EQ(log, (Strings{"info: True", "info: Rider0"}));
  EXPECT_FLOAT_EQ(ui->Feature1->value, 0.1f);
  EXPECT_EQ(ui->CharacterNameText->text, "Rider 0");
  EXPECT_EQ(ui->CharacterPriceText->text, "100");
  EXPECT_FALSE(ui->CharacterPriceText->gameObject().activeSelf());
  EXPECT_FALSE(ui->PreviousCharacterButton->activeSelf());
  EXPECT_TRUE(ui->NextCharacterSelectionButton->activeSelf());
  EXPECT_FALSE(ui->BuyCharacterButton->activeSelf());
  EXPECT_EQ(ui->TotalCashText->text, "100");
  EXPECT_EQ(menu->AllLevelButtons.size(), 4u);
  EXPECT_EQ(menu->AllCharacterFaces.size(), 4u);
  // The models stand on their marks and grow in from nothing.
  ASSERT_TRUE(menu->ActiveCharacter);
  EXPECT_EQ(menu->ActiveCharacter->transform().position(), engine::Vec3(2, 0, 5));
  EXPECT_EQ(menu->ActivePlayer->transform().localScale(), engine::Vec3(0.0f));
  // The scale is exactly zero before time passes, and must reach exactly one, not merely approach
  // it, within half a second.
  Seconds(0.5f);
  EXPECT_EQ(menu->ActivePlayer->transform().localScale(), engine::Vec3(1.0f));
  EXPECT_TRUE(faces->activeSelf());
}

TEST_F(MainMenueManagerTest, TheFaceStripHidesBehindItsSwitch) {
  settings.IsShowCharacterSelectionBottomFaces = false;
  StartMenu();
  EXPECT_FALSE(faces->activeSelf());
}

TEST_F(MainMenueManagerTest, PanelCommandsSwitchTheirPanelsAndEveryCommandClicks) {
  StartMenu();
  // Rows run in order on one menu, so a closing row finds its panel opened by the row before it.
  // BackFromCharacterSelection is listed twice because it changes two panels, one checked per row.
  struct Case {
    const char* command;
    engine::SceneObject* panel;
    bool shown;
  } cases[] = {
      {"Settings", ui->SettingsPanel.get(), true},
      {"BackFromSettings", ui->SettingsPanel.get(), false},
      {"RateUs", ui->RateUsPanel.get(), true},
      {"CloseRateUsPanel", ui->RateUsPanel.get(), false},
      {"BackFromLevelManager", ui->CharacterSelectionPanel.get(), true},
      {"BackFromCharacterSelection", ui->CharacterSelectionPanel.get(), false},
      {"BackFromCharacterSelection", ui->MainMenuePanel.get(), true},
  };
  // No command in the table opens this panel, so it is opened by hand to give the Back command
  // something to close.
  ui->NotEnoughPanel->SetActive(true);
  menu->ButtonsClicked("BackFromNotEnoughPanel");
  EXPECT_FALSE(ui->NotEnoughPanel->activeSelf());
  for (const Case& c : cases) {
    const int clicks = engine::Haptics::vibrationCount();
    menu->ButtonsClicked(c.command);
    EXPECT_EQ(c.panel->activeSelf(), c.shown) << c.command;
    EXPECT_EQ(engine::Haptics::vibrationCount(), clicks + 1) << c.command;
  }
  // Unknown strings, compared exactly, only click.
  for (const char* unknown : {"play", "Play ", ""}) {
    const int clicks = engine::Haptics::vibrationCount();
    menu->ButtonsClicked(unknown);
    EXPECT_EQ(engine::Haptics::vibrationCount(), clicks + 1) << unknown;
    // The loading panel is what a real "Play" opens, so it would reveal a match that ignored case
    // or trailing spaces.
    EXPECT_FALSE(ui->LoadingPanel->activeSelf()) << unknown;
  }
}

TEST_F(MainMenueManagerTest, LinksOpenAndTheRateUsPanelStaysOpen) {
  StartMenu();
  menu->ButtonsClicked("RateUs");
  // The first row names std::pair to fix the element type; the bare braced rows after it cannot be
  // deduced on their own.
  for (auto [command, link] : {std::pair{"RateOnStore", "https://example.com/store"},
                               {"PrivacyPolicy", "https://example.com/privacy"},
                               {"MoreGames", "https://example.com/games"}}) {
    menu->ButtonsClicked(command);
    EXPECT_EQ(engine::Url::opened().back(), link) << command;
  }
  EXPECT_TRUE(ui->RateUsPanel->activeSelf());
}

TEST_F(MainMenueManagerTest, TheSettingsCommandsStoreTheirToggles) {
  StartMenu();
  // The toggles change without raising their callbacks, so what lands in the store comes from the
  // commands. Sound is left on, which shows that a command stores the toggle's state rather than
  // flipping it.
  ui->music->SetIsOnWithoutNotify(false);
  ui->vibration->SetIsOnWithoutNotify(false);
  for (const char* command : {"Music", "Sound", "Vibration"}) menu->ButtonsClicked(command);
  EXPECT_EQ(store.GetString("Music"), "Off");
  EXPECT_EQ(store.GetString("Sound"), "On");
  // This key starts with a lower-case letter, unlike its command and the other two keys.
  EXPECT_EQ(store.GetString("vibration"), "Off");
  const int clicks = engine::Haptics::vibrationCount();
  menu->PlayVibration();
  EXPECT_EQ(engine::Haptics::vibrationCount(), clicks);
}

TEST_F(MainMenueManagerTest, TheToggleHolderShowsTheStoredSettingsOnItsFirstFrame) {
  // Lower-case "off" must count as off too, although the Sound command writes "On" with a capital.
  // The two settings without a stored value show as on.
  store.SetString("Sound", "off");
  StartMenu();
  Frames(1);
  EXPECT_TRUE(ui->music->isOn);
  EXPECT_FALSE(ui->sound->isOn);
  EXPECT_TRUE(ui->vibration->isOn);
}

TEST_F(MainMenueManagerTest, RewardedCoinsAreCreditedAndPromptedHalfASecondLater) {
  StartMenu();
  menu->ButtonsClicked("RewardCoins100");
  // The credit is immediate, 100 + 100 = 200; only the prompt waits. The steps of 0.4 and 0.2
  // seconds then bracket its half-second delay.
  EXPECT_FLOAT_EQ(SaveDataManager::totalCash(), 200);
  EXPECT_EQ(ui->TotalCashText->text, "200");
  Seconds(0.4f);
  EXPECT_FALSE(ui->PromptMessage->activeSelf());
  Seconds(0.2f);
  EXPECT_TRUE(ui->PromptMessage->activeSelf());
  EXPECT_EQ(PromptText(), "COINS REWARDED");
  // The menu's banner slides away two seconds after it shows.
  Seconds(2.6f);
  EXPECT_FALSE(ui->PromptMessage->activeSelf());
  EXPECT_EQ(PromptText(), "");
  // Neither a reward reported as false nor an unknown reward name may add cash, so the total stays
  // at 200.
  menu->GiveRewards("RewardCoins100", false);
  menu->GiveRewards("RewardCoins200", true);
  EXPECT_FLOAT_EQ(SaveDataManager::totalCash(), 200);
}

TEST_F(MainMenueManagerTest, TheMenuBannerKeepsItsTextUntilTheNewOneShows) {
  StartMenu();
  menu->StartRoutine(menu->ShowPrompt("first", false, true, 0));
  Seconds(0.5f);
  // The second prompt waits a second before showing. By the last check the first has been up for
  // about 1.6 seconds, less than its two, so its text was replaced and had not simply expired.
  menu->StartRoutine(menu->ShowPrompt("second", false, true, 1));
  EXPECT_EQ(PromptText(), "first");
  Seconds(1.1f);
  EXPECT_EQ(PromptText(), "second");
}

TEST_F(MainMenueManagerTest, TheCashLabelShowsWholeAmountsPlainAndOthersInSevenDigits) {
  struct Case {
    float value;
    const char* text;
  } cases[] = {{0, "0"},        {100, "100"},           {-5, "-5"},   {133.33333f, "133.3333"},
               {12.5f, "12.5"}, {16777216, "16777216"}, {0.1f, "0.1"}};
  for (const Case& c : cases) EXPECT_EQ(GeneralNumber(c.value), c.text) << c.value;
}

TEST_F(MainMenueManagerTest, PlayBeforeTheTutorialIsDoneGoesStraightIntoTheFirstLevel) {
  StartMenu();
  // A level other than 0 shows that Play resets it on this path.
  SaveDataManager::CurrentLevel = 3;
  menu->ButtonsClicked("Play");
  EXPECT_EQ(SaveDataManager::SelectedCharacterIndex, 0);
  EXPECT_EQ(SaveDataManager::CurrentLevel, 0);
  EXPECT_TRUE(ui->LoadingPanel->activeSelf());
  EXPECT_FALSE(ui->CharacterSelectionPanel->activeSelf());
}

TEST_F(MainMenueManagerTest, PlayAfterTheTutorialFillsTheBarInTwoRealSecondsThenOpensTheShop) {
  store.SetInt("TutorialCompleted", 1);
  StartMenu();
  // This has to follow StartMenu, which sets the scale back to 1. With scaled time stopped, the
  // bar can only fill on real time.
  engine::Time::SetTimeScale(0);
  // Capturing starts after the start-up, whose own messages would otherwise break the comparison
  // of the whole log.
  testing::internal::CaptureStderr();
  menu->ButtonsClicked("Play");
  EXPECT_TRUE(ui->LoadingPanel->activeSelf());
  EXPECT_FALSE(ui->MainMenuePanel->activeSelf());
  // 1.9 seconds is just short of the two, and the further 0.2 passes them.
  Seconds(1.9f);
  EXPECT_FALSE(ui->CharacterSelectionPanel->activeSelf());
  Seconds(0.2f);
  const Strings log = test::LogMessages(testing::internal::GetCapturedStderr());
  EXPECT_TRUE(ui->CharacterSelectionPanel->activeSelf());
  EXPECT_FALSE(ui->LoadingPanel->activeSelf());
  EXPECT_EQ(log, (Strings{"info: Show Ad"}));
  EXPECT_EQ(SaveDataManager::SelectedCharacterIndex, -1);
}

}  // namespace
