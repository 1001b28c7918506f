// The ui state that the headless host can print.
#include "platform/state_registry.h"

#include "ui/altitude_bug_overlay.h"
#include "ui/backlight_overlay.h"
#include "ui/efis_setup_menu.h"
#include "ui/ems_setup_menu.h"
#include "ui/engine_mode_overlay.h"
#include "ui/fuel_refill_overlay.h"
#include "ui/fuel_totals_overlay.h"
#include "ui/heading_bug_overlay.h"
#include "ui/main_menu.h"
#include "ui/main_screen.h"
#include "ui/min_max_overlay.h"
#include "ui/quick_menu.h"
#include "ui/timer_overlay.h"
#include "ui/transponder_overlay.h"

// Each page and overlay handler is registered under a string that spells its own function name, so
// the name the host prints can be traced straight back to the handler it stands for.
void registerUiState() {
    registerHandler("mainScreenPage", mainScreenPage);
    registerHandler("mainMenuPage", mainMenuPage);
    registerHandler("efisSetupMenuPage", efisSetupMenuPage);
    registerHandler("emsSetupMenuPage", emsSetupMenuPage);
    registerHandler("quickMenuOverlay", quickMenuOverlay);
    registerHandler("backlightOverlay", backlightOverlay);
    registerHandler("minMaxOverlay", minMaxOverlay);
    registerHandler("timerOverlay", timerOverlay);
    registerHandler("headingBugOverlay", headingBugOverlay);
    registerHandler("altitudeBugOverlay", altitudeBugOverlay);
    registerHandler("transponderOverlay", transponderOverlay);
    registerHandler("fuelTotalsOverlay", fuelTotalsOverlay);
    registerHandler("fuelRefillTank1Overlay", fuelRefillTank1Overlay);
    registerHandler("fuelRefillTank2Overlay", fuelRefillTank2Overlay);
    registerHandler("leanModeOverlay", leanModeOverlay);
    registerHandler("cruiseModeOverlay", cruiseModeOverlay);
    // These three quick-menu entries go through registerValue rather than registerHandler, so the
    // host can print the menu's first row, its item count and its items beside the handler names
    // above.
    registerValue("quickMenuFirstRow", quickMenuFirstRow);
    registerValue("quickMenuItemCount", quickMenuItemCount);
    registerValue("quickMenuItems", quickMenuItems);
}
