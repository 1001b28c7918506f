// The ui state that the headless host can print.
#include "platform/state_registry.h"

#include "ui/main_menu.h"
#include "ui/main_screen.h"
#include "ui/quick_menu.h"

void registerUiState() {
    registerHandler("mainScreenPage", mainScreenPage);
    registerHandler("mainMenuPage", mainMenuPage);
    registerHandler("quickMenuOverlay", quickMenuOverlay);
    registerValue("quickMenuItemCount", quickMenuItemCount);
    registerValue("quickMenuItems", quickMenuItems);
}
