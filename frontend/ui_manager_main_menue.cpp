/*
 * Puts the stored music, sound and vibration settings on the menu's toggles when the component
 * starts.
 */
#include "frontend/ui_manager_main_menue.h"

#include "core/settings_feedback.h"
#include "engine/ui/toggle.h"

void UIManagerMainMenue::Initilize() {
  ShowStoredSettings(*music, *sound, *vibration);
}
