/*
 * Drives the character shop of the main menu by passing button names to the menu's click handler,
 * then checks the result in three places: the widgets on show, the static save data and the
 * key-value store behind it. StartMenu has to run before any click. Prompts and face highlights
 * take time to play, so those checks first let some seconds pass.
 */
#include <gtest/gtest.h>

#include "../support/log_messages.h"
#include "core/save_data_manager.h"
#include "engine/anim/animal_controller.h"
#include "engine/platform/haptics.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "main_menu_scene.h"

namespace {
using Strings = std::vector<std::string>;

class CharacterShopTest : public test::MainMenuScene {
 protected:
  // The default of four gives character indices 0 to 3, the range that the browsing and face tests
  // count on.
  explicit CharacterShopTest(int characters = 4) : MainMenuScene(characters) {}
  bool Shown(const MainMenueManager::ObjectRef& o) const { return o->activeSelf(); }
  bool PriceShown() const { return ui->CharacterPriceText->gameObject().activeSelf(); }
  // The prompt on the banner once its delay and slide-in have passed.
  std::string PromptAfter(float seconds) {
    // Time moves on with each call, so calls add up: 0.4 and then 0.1 look at the banner about
    // 0.45 and 0.6 seconds after the click.
    Seconds(seconds + 0.05f);
    return PromptText();
  }
};

class SingleCharacterShopTest : public CharacterShopTest {
 protected:
  SingleCharacterShopTest() : CharacterShopTest(1) {}
};

TEST_F(CharacterShopTest, BrowsingStopsAtTheLastCharacterAndComesBack) {
  StartMenu();
  for (int i = 1; i <= 3; ++i) {
    menu->ButtonsClicked("NextCharacter");
    EXPECT_EQ(menu->CharacterIndex, i);
    // The next button goes as soon as the last character, index 3, comes on show, not on a further
    // click.
    EXPECT_EQ(Shown(ui->NextCharacterButton), i < 3) << i;
    EXPECT_TRUE(Shown(ui->PreviousCharacterButton));
  }
  EXPECT_EQ(ui->CharacterNameText->text, "Rider 3");
  EXPECT_FLOAT_EQ(ui->Feature1->value, 0.4f);
  menu->ButtonsClicked("PreviousCharacter");
  EXPECT_EQ(menu->CharacterIndex, 2);
  EXPECT_TRUE(Shown(ui->NextCharacterButton));
  // The old models go at the frame's end; one horse and one rider remain.
  Frames(1);
  EXPECT_EQ(world.FindObjectsOfType<engine::AnimalController>().size(), 2u);
  // Two clicks lead from 2 to 0; the third checks that the index does not fall below zero.
  for (int i = 0; i < 3; ++i) menu->ButtonsClicked("PreviousCharacter");
  EXPECT_EQ(menu->CharacterIndex, 0);
  EXPECT_FALSE(Shown(ui->PreviousCharacterButton));
}

// The index stays at 0, yet the two arrows still swap: each click hides its own arrow and shows
// the opposite one.
TEST_F(SingleCharacterShopTest, WithOneCharacterBothDirectionsKeepIt) {
  StartMenu();
  menu->ButtonsClicked("NextCharacter");
  EXPECT_EQ(menu->CharacterIndex, 0);
  EXPECT_FALSE(Shown(ui->NextCharacterButton));
  EXPECT_TRUE(Shown(ui->PreviousCharacterButton));
  menu->ButtonsClicked("PreviousCharacter");
  EXPECT_EQ(menu->CharacterIndex, 0);
  EXPECT_FALSE(Shown(ui->PreviousCharacterButton));
  EXPECT_TRUE(Shown(ui->NextCharacterButton));
}

TEST_F(CharacterShopTest, ALockedCharacterShowsItsPriceAndAnOwnedOneHidesIt) {
  StartMenu();
  // Capture starts after StartMenu so that the log holds just the messages of the two browsing
  // clicks.
  testing::internal::CaptureStderr();
  menu->ButtonsClicked("NextCharacter");
  EXPECT_TRUE(PriceShown());
  EXPECT_EQ(ui->CharacterPriceText->text, "200");
  EXPECT_TRUE(Shown(ui->CharacterPriceBG));
  EXPECT_TRUE(Shown(ui->BuyCharacterButton));
  EXPECT_FALSE(Shown(ui->NextCharacterSelectionButton));
  // The saved ID follows the character on show, even a locked one.
  EXPECT_EQ(SaveDataManager::CharacterID, 1);
  menu->ButtonsClicked("PreviousCharacter");
  const Strings log = test::LogMessages(testing::internal::GetCapturedStderr());
  EXPECT_FALSE(PriceShown());
  EXPECT_FALSE(Shown(ui->CharacterPriceBG));
  EXPECT_FALSE(Shown(ui->BuyCharacterButton));
  EXPECT_TRUE(Shown(ui->NextCharacterSelectionButton));
  EXPECT_EQ(log, (Strings{"info: character Locked", "info: character Unlocked"}));
}

// The two cases sit on either side of the price: exactly 200 buys and leaves 0, while 199 is
// refused and stays whole.
TEST_F(CharacterShopTest, BuyingNeedsTheWholePriceAndNeverSelects) {
  struct Case {
    float cash;
    bool bought;
  } cases[] = {{200, true}, {199, false}};
  for (const Case& c : cases) {
    // The store lasts through the loop, and the first pass leaves "true" here, so the flag has to
    // be put back.
    store.SetString("IsCharacterBought1", "false");
    SaveDataManager::set_totalCash(c.cash);
    StartMenu();
    menu->ButtonsClicked("NextCharacter");  // price 200
    menu->ButtonsClicked("BuyCharacter");
    EXPECT_EQ(store.GetString("IsCharacterBought1"), c.bought ? "true" : "false") << c.cash;
    EXPECT_FLOAT_EQ(SaveDataManager::totalCash(), c.bought ? 0 : c.cash);
    EXPECT_EQ(ui->TotalCashText->text, c.bought ? "0" : "199");
    EXPECT_EQ(Shown(ui->NotEnoughPanel), !c.bought);
    EXPECT_EQ(Shown(ui->BuyCharacterButton), !c.bought);
    EXPECT_EQ(Shown(ui->CharacterPriceBG), !c.bought);
    EXPECT_EQ(SaveDataManager::SelectedCharacterIndex, -1);
    EXPECT_EQ(SelectLabel(), "SELECT");
    if (c.bought) {
      // The purchase prompt comes late: nothing is on the banner after 0.45 seconds, and the text
      // is there by 0.6. The refusal in the other branch shows at once.
      EXPECT_EQ(PromptAfter(0.4f), "");
      EXPECT_EQ(PromptAfter(0.1f), "CHARACTER UNLOCKED");
    } else {
      EXPECT_EQ(PromptAfter(0), "CASH NOT ENOUGH");
    }
    // The next pass calls StartMenu again in the same world, so the panel is closed, time is given
    // to the banner and the old menu is removed first.
    ui->NotEnoughPanel->SetActive(false);
    Seconds(3);
    world.DestroyNow(&menu->gameObject());
  }
}

TEST_F(CharacterShopTest, OnlyTheSelectedCharacterOnShowLeadsToTheLevelMap) {
  ui->CharacterSelectionPanel->SetActive(true);
  StartMenu();
  // The vibration count is shared and may not start at zero, so the test works with differences
  // from this value.
  const int clicks = engine::Haptics::vibrationCount();
  menu->ButtonsClicked("NextOfCharacterSelection");
  EXPECT_EQ(engine::Haptics::vibrationCount(), clicks);  // the refusal gives no click
  EXPECT_EQ(PromptAfter(0), "FIRST SELECT CHARACTER");
  EXPECT_FALSE(Shown(ui->LevelManagerPanel));

  menu->ButtonsClicked("SelectCharacter");
  EXPECT_EQ(SaveDataManager::SelectedCharacterIndex, 0);
  EXPECT_EQ(SelectLabel(), "SELECTED");
  EXPECT_EQ(PromptAfter(0), "CHARACTER SELECTED");

  // Ownership is written after the menu has started, so the shop must look it up when a character
  // is browsed to or selected.
  for (const char* id : {"IsCharacterBought1", "IsCharacterBought2"}) store.SetString(id, "true");
  menu->ButtonsClicked("NextCharacter");
  menu->ButtonsClicked("NextCharacter");
  menu->ButtonsClicked("SelectCharacter");
  menu->ButtonsClicked("NextCharacter");  // character 3, not owned
  EXPECT_EQ(SelectLabel(), "SELECT");
  menu->ButtonsClicked("SelectCharacter");
  EXPECT_EQ(PromptAfter(0), "CHARACTER LOCKED");
  EXPECT_EQ(SaveDataManager::SelectedCharacterIndex, 2);
  // Character 2 is selected but 3 is on show, so the way on stays shut until the browsing returns
  // to 2.
  menu->ButtonsClicked("NextOfCharacterSelection");
  EXPECT_FALSE(Shown(ui->LevelManagerPanel));

  menu->ButtonsClicked("PreviousCharacter");
  EXPECT_EQ(SelectLabel(), "SELECTED");
  menu->ButtonsClicked("NextOfCharacterSelection");
  EXPECT_TRUE(Shown(ui->LevelManagerPanel));
  EXPECT_FALSE(Shown(ui->CharacterSelectionPanel));
  // Eight clicks vibrate: three selects, the locked one included, four browsing steps and the
  // final move to the map. The two refused moves add none.
  EXPECT_EQ(engine::Haptics::vibrationCount(), clicks + 8);
}

TEST_F(CharacterShopTest, TheFaceOnShowGrowsAndTheOthersShrinkBack) {
  StartMenu();
  auto scale = [&](int face) { return menu->AllCharacterFaces[face]->transform().localScale().x; };
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(scale(0), 1.1f);
  menu->ButtonsClicked("NextCharacter");
  Seconds(0.3f);
  menu->ButtonsClicked("NextCharacter");
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(scale(2), 1.1f);
  // Faces 0 and 1 were highlighted earlier and must have shrunk back; face 3 never was and must
  // not have moved.
  for (int face : {0, 1, 3}) EXPECT_FLOAT_EQ(scale(face), 1.0f) << face;
  // A highlight past the strip's end leaves every face at rest.
  menu->CurrentCharacter(7);
  Seconds(0.3f);
  for (int face : {0, 1, 2, 3}) EXPECT_FLOAT_EQ(scale(face), 1.0f) << face;
}

}  // namespace
