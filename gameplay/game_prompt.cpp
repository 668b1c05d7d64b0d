// The gameplay scene's prompt banner: emptied at once, in view for ten seconds.
#include "core/prompt_banner.h"
#include "gameplay/game_manager.h"
#include "gameplay/ui_manager.h"

engine::Routine GameManager::ShowPrompt(std::string message, bool IsShowORHidePermanent,
                                        bool IsShowAndHide, float delay) {
  return ShowPromptBanner(uiManager->PromptMessage, PromptStyle{}, std::move(message),
                          IsShowORHidePermanent, IsShowAndHide, delay);
}
