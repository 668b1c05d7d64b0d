#include <gtest/gtest.h>

#include "core/save_data_manager.h"
#include "main_menu_scene.h"
#include "tests/support/store_kill.h"

namespace {

class PurchaseKillTest : public test::MainMenuScene {};

// The game killed as the purchase writes the price, as it writes the ownership flag
// after it, and not at all: the player keeps the cash or has the character, never
// loses the one without the other.
TEST_F(PurchaseKillTest, AKillDuringAPurchaseKeepsTheCashOrGivesTheCharacter) {
  StartMenu();
  menu->ButtonsClicked("NextCharacter");  // character 1, price 200
  struct Case {
    int killAtWrite;
    bool killed, bought;
  } cases[] = {{1, true, false}, {2, true, false}, {3, false, true}};
  for (const Case& c : cases) {
    store.SetString("IsCharacterBought1", "false");
    SaveDataManager::set_totalCash(250);
    EXPECT_EQ(
        test::KilledAtStoreWrite(dir, c.killAtWrite, [&] { menu->ButtonsClicked("BuyCharacter"); }),
        c.killed)
        << c.killAtWrite;
    EXPECT_EQ(store.GetString("IsCharacterBought1"), c.bought ? "true" : "false") << c.killAtWrite;
    EXPECT_FLOAT_EQ(SaveDataManager::totalCash(), c.bought ? 50 : 250) << c.killAtWrite;
  }
}

}  // namespace
