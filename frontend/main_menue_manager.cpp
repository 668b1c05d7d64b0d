// The main menu's start-up, its command table, and the feedback, settings, rewards,
// links and prompts its commands use.
#include "frontend/main_menue_manager.h"

#include <cmath>
#include <cstdio>

#include "core/game_settings.h"
#include "core/global_audio_player.h"
#include "core/prompt_banner.h"
#include "core/save_data_manager.h"
#include "core/settings_feedback.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/platform/haptics.h"
#include "engine/platform/pref_store.h"
#include "engine/platform/url_opener.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "frontend/loading_controller.h"
#include "frontend/tutorial_main_menu.h"
#include "frontend/ui_manager_main_menue.h"

namespace {
constexpr const char* kRateKey = "IsShowRateHere";
constexpr float kFakeLoadSeconds = 2;

void Show(const MainMenueManager::ObjectRef& object, bool shown) {
  object->SetActive(shown);
}
UIManagerMainMenue& Ui(MainMenueManager& menu) {
  return *menu.uIManagerMainMenue;
}
// Commands that change nothing but give the click feedback.
bool FeedbackOnly(MainMenueManager&) {
  return true;
}
}  // namespace

std::string GeneralNumber(float value) {
  constexpr float kWholeLimit = 1e15f;  // beyond it a float holds no fraction anyway
  // The limit also keeps the cast within long long. 1500 gives "1500", while 12.5 goes on to the
  // second form and stays "12.5"; infinity and NaN also end up there, as neither passes this test.
  if (std::trunc(value) == value && std::fabs(value) < kWholeLimit)
    return std::to_string(static_cast<long long>(value));
  // Seven digits with sign, point and exponent, as in "-1.234567e+38", take far less than 32
  // characters.
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
  return text;
}

// Instance is set first so that code reached during the set-up can already find the menu. The cash
// owed is settled before Initialize, whose ShowCash then reads the final total.
void MainMenueManager::Awake() {
  Instance = this;
  SaveDataManager::PayCashOwed();
  Initialize();
}

void MainMenueManager::Initialize() {
  // The time scale outlives a scene change, so a value left by an earlier scene must not slow or
  // stop the menu.
  engine::Time::SetTimeScale(1);
  engine::Haptics::Initialize();
  engine::PrefStore& store = engine::PrefStore::Get();
  // A missing key reads as 1, so this runs on the first start; the 0 stored afterwards keeps it
  // from running again.
  if (store.GetInt(kRateKey, 1) == 1) {
    ButtonsClicked("RateHere");
    store.SetInt(kRateKey, 0);
  }
  // No list position is -1, so a character has to be selected anew each time the menu is created
  // before the gate to the level map opens.
  SaveDataManager::SelectedCharacterIndex = -1;
  // Grants ID 0 before LogFirstCharacter and FirstDisplay read the purchase flag; later, the first
  // display would still offer it for sale.
  SaveDataManager::BuyCharacter(true, 0);
  LogFirstCharacter();
  FirstDisplay();
  ShowCash();
  AssignLevels();
  GlobalAudioPlayer::PlayMusic("Music");
  AssignAllAnimalFaces();
  if (!gameSettings->IsShowCharacterSelectionBottomFaces)
    Show(Ui(*this).CharacterSelectionBottomFaces, false);
}

// The table is compared exactly; a command outside it only gets the click feedback.
// An entry returns false to end without the feedback.
const MainMenueManager::CommandTable& MainMenueManager::Commands() {
  // Built once, on first use. The lambdas capture nothing, so they fit plain function pointers and
  // get the menu as an argument; being written inside a member function, they may call its private
  // steps.
  static const CommandTable commands = {
      {"Play",
       [](MainMenueManager& m) {
         // A player who has finished the tutorial goes through the fake loading bar to the shop; a
         // new player skips the shop and goes straight to level 0.
         if (m.tutorialMainMenu->IsGameTutorialCompleted()) {
           Show(Ui(m).LoadingPanel, true);
           Show(Ui(m).MainMenuePanel, false);
           // The bar finishes seconds later, so the callback holds a Ref it can test instead of a
           // bare pointer to a menu that may be gone by then.
           engine::Ref<MainMenueManager> self(&m);
           m.StartRoutine(m.loadingController->FakeLoad(kFakeLoadSeconds, [self](bool done) {
             if (self) self->LoadingDone(done);
           }));
         } else {
           // Must come before LevelClicked: the shop is skipped, so the selection would otherwise
           // still be the -1 from Initialize.
           SaveDataManager::SelectedCharacterIndex = 0;
           m.LevelClicked(0);
         }
         return true;
       }},
      {"BackFromCharacterSelection",
       [](MainMenueManager& m) {
         Show(Ui(m).MainMenuePanel, true);
         Show(Ui(m).CharacterSelectionPanel, false);
         return true;
       }},
      {"Settings",
       [](MainMenueManager& m) {
         Show(Ui(m).SettingsPanel, true);
         return true;
       }},
      {"BackFromSettings",
       [](MainMenueManager& m) {
         Show(Ui(m).SettingsPanel, false);
         return true;
       }},
      {"NextOfCharacterSelection",
       [](MainMenueManager& m) { return m.NextOfCharacterSelection(); }},
      {"BackFromLevelManager",
       [](MainMenueManager& m) {
         Show(Ui(m).LevelManagerPanel, false);
         Show(Ui(m).CharacterSelectionPanel, true);
         return true;
       }},
      {"NextCharacter",
       [](MainMenueManager& m) {
         m.Browse(+1);
         return true;
       }},
      {"PreviousCharacter",
       [](MainMenueManager& m) {
         m.Browse(-1);
         return true;
       }},
      {"BuyCharacter",
       [](MainMenueManager& m) {
         m.BuyCharacter();
         return true;
       }},
      {"SelectCharacter",
       [](MainMenueManager& m) {
         m.SelectCharacter();
         return true;
       }},
      {"RewardCoins100",
       [](MainMenueManager& m) {
         // The true stands for a completed purchase; with false GiveRewards would pay nothing.
         m.GiveRewards("RewardCoins100", true);
         return true;
       }},
      {"BackFromNotEnoughPanel",
       [](MainMenueManager& m) {
         Show(Ui(m).NotEnoughPanel, false);
         return true;
       }},
      {"RateUs",
       [](MainMenueManager& m) {
         Show(Ui(m).RateUsPanel, true);
         return true;
       }},
      {"RateHere", FeedbackOnly},
      {"RateOnStore",
       [](MainMenueManager& m) {
         m.OpenLink(m.StorePageLink);
         return true;
       }},
      {"PrivacyPolicy",
       [](MainMenueManager& m) {
         m.OpenLink(m.PrivacyPolicyLink);
         return true;
       }},
      {"MoreGames",
       [](MainMenueManager& m) {
         m.OpenLink(m.MoreGamesLink);
         return true;
       }},
      {"CloseRateUsPanel",
       [](MainMenueManager& m) {
         Show(Ui(m).RateUsPanel, false);
         return true;
       }},
      {"Music",
       [](MainMenueManager& m) {
         m.SetMusic();
         return true;
       }},
      {"Sound",
       [](MainMenueManager& m) {
         m.SetSound();
         return true;
       }},
      {"Vibration",
       [](MainMenueManager& m) {
         m.SetVibration();
         return true;
       }},
  };
  return commands;
}

// Uses the same exact, case-sensitive match as ButtonsClicked: "Play" is known, "play" is not.
bool MainMenueManager::KnowsCommand(const std::string& argu) {
  return Commands().contains(argu);
}

// The command runs before the feedback, so a changed sound or vibration setting is stored by the
// time the click plays. NextOfCharacterSelection is the one entry that can return false and so end
// in silence.
void MainMenueManager::ButtonsClicked(std::string argu) {
  if (auto command = Commands().find(argu); command != Commands().end())
    if (!command->second(*this)) return;
  PlaySound("Button");
  PlayVibration();
}

// Second half of the Play command, which has already hidden the main panel: the shop is shown and
// the loading panel taken away.
void MainMenueManager::LoadingDone(bool done) {
  if (!done) return;
  engine::Log::Info("Show Ad");
  Show(Ui(*this).CharacterSelectionPanel, true);
  Show(Ui(*this).LoadingPanel, false);
}

// Any other reward name, or a purchase that did not go through, is ignored without a message.
void MainMenueManager::GiveRewards(std::string reward, bool IsItemPurchased) {
  if (!IsItemPurchased || reward != "RewardCoins100") return;
  AddCash(100);
  Prompt("COINS REWARDED", 0.5f);
}

// A negative value spends: 250 with -100 becomes 150. Nothing here stops the total from falling
// below zero, so the caller checks first, as BuyCharacter does. The label is rewritten with each
// change.
void MainMenueManager::AddCash(int value) {
  SaveDataManager::set_totalCash(SaveDataManager::totalCash() + static_cast<float>(value));
  ShowCash();
}

void MainMenueManager::ShowCash() {
  Ui(*this).TotalCashText->SetText(GeneralNumber(SaveDataManager::totalCash()));
}

void MainMenueManager::OpenLink(std::string url) {
  engine::Url::Open(url);
}

engine::Routine MainMenueManager::ShowPrompt(std::string message, bool IsShowORHidePermanent,
                                             bool IsShowAndHide, float delay) {
  const PromptStyle menu{.clearAtStart = false, .showSeconds = 2, .activateFirst = true};
  return ShowPromptBanner(Ui(*this).PromptMessage, menu, std::move(message), IsShowORHidePermanent,
                          IsShowAndHide, delay);
}

// Every menu prompt shows and then slides away.
void MainMenueManager::Prompt(const char* message, float delay) {
  // ShowPrompt only builds the routine; nothing appears until it is started here, on the menu
  // component. The two flags mean not permanent, and show then hide.
  StartRoutine(ShowPrompt(message, false, true, delay));
}

void MainMenueManager::PlaySound(std::string name) {
  GlobalAudioPlayer::Play(name);
}
void MainMenueManager::PlayVibration() {
  VibrateIfEnabled();
}
// Copies the toggle's present state instead of flipping the stored one, so the toggle must have
// changed before its command arrives. SetSound and SetVibration work the same way.
void MainMenueManager::SetMusic() {
  SaveDataManager::set_music(Ui(*this).music->isOn);
}
void MainMenueManager::SetSound() {
  SaveDataManager::set_sound(Ui(*this).sound->isOn);
}
void MainMenueManager::SetVibration() {
  SaveDataManager::set_vibration(Ui(*this).vibration->isOn);
}
