/*
 * Builds, draws and runs the quick menu. openQuickMenu fills quickMenuItems once, through
 * buildQuickMenu, from the layout and the current settings and state. It then highlights the last
 * row and installs quickMenuOverlay as the overlay handler. Each frame, the overlay clamps the
 * highlight and the scroll window to the stored count and draws the visible rows bottom-up. On a
 * push it hands the highlighted item to runItem, which closes the menu, switches the page or puts
 * the item's own overlay in place. quickMenuItems and quickMenuItemCount change only when a menu
 * is built; the overlay moves quickMenuFirstRow and selectedRow.
 */
#include "ui/quick_menu.h"

#include "airdata/airdata.h"
#include "airdata/sensor_readings.h"
#include "efis/compass_calibration.h"
#include "efis/compass_setup.h"
#include "ems/mag_check.h"
#include "gfx/palette.h"
#include "gfx/primitives.h"
#include "gfx/text.h"
#include "links/ap_preflight_overlay.h"
#include "links/autopilot_overlay.h"
#include "links/servo_bus.h"
#include "nav/waypoint_edit_page.h"
#include "platform/host_flags.h"
#include "records/fuel_arrangement.h"
#include "records/pages/flight_log.h"
#include "records/pages/info_files.h"
#include "records/persistence.h"
#include "records/working_state.h"
#include "ui/altitude_bug_overlay.h"
#include "ui/backlight_overlay.h"
#include "ui/engine_mode_overlay.h"
#include "ui/fuel_refill_overlay.h"
#include "ui/fuel_totals_overlay.h"
#include "ui/heading_bug_overlay.h"
#include "ui/kit/page.h"
#include "ui/kit/setup_toolkit.h"
#include "ui/main_menu.h"
#include "ui/min_max_overlay.h"
#include "ui/timer_overlay.h"
#include "ui/transponder_overlay.h"

uint8_t quickMenuItemCount;
uint8_t quickMenuItems[quickMenuMaxItems];
uint8_t quickMenuFirstRow;

// Fuel totals are offered when either flow input's setting is 1.
static uint8_t flowOn() { return unitSettings.flow1On == 1 || unitSettings.flow2On == 1; }

uint8_t buildQuickMenu(uint8_t layout) {
    uint8_t n = 0;
    auto add = [&n](uint8_t item) {
        // add drops any item past quickMenuMaxItems rather than writing beyond the array. The
        // longest layout here gives 15 rows, so every menu fits.
        if (n < quickMenuMaxItems) quickMenuItems[n++] = item;
    };
    auto addIf = [&add](bool condition, uint8_t item) {
        if (condition) add(item);
    };
    if (layout >= 10) return quickMenuItemCount = 0;
    // In every layout 0..9, MENU and BACKLIGHT are the bottom two rows and EXIT is the top row.
    add(quickMenu);
    add(quickBacklight);
    switch (layout) {
    case 0:
    case 1:
    case 2:
        add(quickMinMax);
        add(quickTimer);
        if (layout == 1) {
            addIf(flowOn(), quickFuelTotals);
            addIf(fuelRefillOffered(), quickFuelRefill);
        }
        add(quickHeadingBug);
        add(quickAltitudeBug);
        addIf(ahrsPresent == 1, quickLevelPitch);
        addIf(ahrsPresent == 1, quickRealignAhrs);
        addIf(apServoInstalled() && aircraftOnGround(), quickApPreflight);
        addIf(unitSettings.flightDetectMode == 0, quickFlight);
        add(quickMarkWaypoint);
        addIf(unitSettings.transponderType != 0, quickTransponder);
        break;
    case 3:
    case 4:
        add(quickMinMax);
        add(quickTimer);
        if (layout == 4) {
            addIf(flowOn(), quickFuelTotals);
            addIf(fuelRefillOffered(), quickFuelRefill);
        }
        add(quickHeadingBug);
        addIf(unitSettings.flightDetectMode == 0, quickFlight);
        add(quickMarkWaypoint);
        break;
    case 5:
        add(quickMinMax);
        add(quickTimer);
        addIf(flowOn(), quickFuelTotals);
        addIf(unitSettings.egtChannels != 0 || unitSettings.chtChannels != 0, quickCruiseMode);
        addIf(unitSettings.egtChannels != 0, quickLeanMode);
        addIf(fuelRefillOffered(), quickFuelRefill);
        addIf(unitSettings.rpm1DisplayMode < 2, quickMagCheck);
        addIf(unitSettings.flightDetectMode == 0, quickFlight);
        add(quickMarkWaypoint);
        break;
    case 9:
        add(quickChecklists);
        add(quickInfoPages);
        break;
    // These layouts get only MENU, BACKLIGHT and EXIT: three rows.
    default:  // 6, 7, 8: the short menu
        break;
    }
    add(quickExit);
    return quickMenuItemCount = n;
}

void openQuickMenu(uint8_t layout) {
    if (buildQuickMenu(layout) == 0) return;
    // Row n - 1 is EXIT, the top of the menu, so the highlight starts there.
    selectedRow = (uint8_t)(quickMenuItemCount - 1);
    // The window opens on the top rows. A 15-row menu starts its window at row 1, which leaves
    // MENU (row 0) hidden below until the highlight reaches it.
    quickMenuFirstRow = quickMenuItemCount > quickMenuShownRows ? (uint8_t)(quickMenuItemCount - quickMenuShownRows) : 0;
    overlayHandler = quickMenuOverlay;
    overlayCountdown = overlayOpenTime;
}

const char* quickMenuCaption(uint8_t item) {
    switch (item) {
    case quickMenu: return "MENU";
    case quickBacklight: return "BACKLIGHT";
    case quickMinMax: return "MIN/MAX";
    case quickTimer: return "TIMER";
    case quickFuelTotals: return "FUEL TOTALS";
    case quickFuelRefill: return "FUEL REFILL";
    case quickHeadingBug: return "HEADING BUG";
    case quickAltitudeBug: return "ALTITUDE BUG";
    case quickLevelPitch: return "LEVEL PITCH";
    case quickRealignAhrs: return "REALIGN AHRS";
    case quickApPreflight: return "AP PREFLIGHT";
    // The caption is chosen from flightActive at every draw, so it flips as soon as a recording
    // starts or stops.
    case quickFlight: return flightActive == 1 ? "STOP FLIGHT" : "START FLIGHT";
    case quickMarkWaypoint: return "MARK WAYPT";
    case quickTransponder: return "TRANSPONDER";
    case quickCruiseMode: return "CRUISE MODE";
    case quickLeanMode: return "LEAN MODE";
    case quickMagCheck: return "MAG CHECK";
    case quickChecklists: return "CHECKLISTS";
    case quickInfoPages: return "INFO PAGES";
    case quickExit: return "EXIT";
    default: return "";
    }
}

static void closeMenu() { overlayCountdown = 0; }

// LEVEL PITCH: the sensor's pitch within 9 degrees of level becomes the zero; a second push
// (a zero already set) clears it.
static void levelPitch() {
    if (sensorPitch >= -9 && sensorPitch <= 9) {
        pitchZero = pitchZero != 0 ? 0 : sensorPitch;
        saveRetainedState();
    }
}

static void runItem(uint8_t item) {
    switch (item) {
    case quickMenu:
        // MENU closes the quick menu and resets the list state before switching pages.
        overlayCountdown = 0;
        editMode = 0;
        listTop = 0;
        stepMultiplier = 1;
        // While the in-flight compass calibration runs, MENU leads to the compass setup page
        // instead, on the row that ends it.
        if (compassCalActive == 1) {
            openCompassSetupOnCalibration();
            break;
        }
        selectedRow = 0;
        currentPage = mainMenuPage;
        break;
    case quickBacklight: overlayHandler = backlightOverlay; break;
    case quickMinMax: overlayHandler = minMaxOverlay; break;
    case quickTimer: openTimerOverlay(); break;
    case quickHeadingBug:
        selectedRow = 0;
        overlayHandler = headingBugOverlay;
        break;
    case quickAltitudeBug:
        selectedRow = 0;
        overlayHandler = altitudeBugOverlay;
        break;
    case quickLevelPitch:
        levelPitch();
        closeMenu();
        break;
    case quickRealignAhrs:
        realignAhrs();
        closeMenu();
        break;
    case quickApPreflight:
        openApPreflight();
        break;
    case quickFlight:
        if (flightActive == 1) stopFlightRecording();
        else startFlightRecording();
        closeMenu();
        break;
    case quickMarkWaypoint:
        closeMenu();
        // The waypoint is prepared only when cardOrNotice returns true.
        if (cardOrNotice(mainScreenHandler)) prepareMarkWaypoint();
        break;
    case quickTransponder: openTransponderOverlay(); break;
    case quickFuelTotals: overlayHandler = fuelTotalsOverlay; break;
    case quickFuelRefill:
        openFuelRefill();
        // Neither tank calculated any more (settings changed under the open menu): nothing to refill.
        if (overlayHandler == quickMenuOverlay) closeMenu();
        break;
    case quickCruiseMode: overlayHandler = cruiseModeOverlay; break;
    case quickLeanMode: overlayHandler = leanModeOverlay; break;
    case quickMagCheck:
        toggleMagCheck();
        closeMenu();
        break;
    case quickChecklists:
        listChecklists = 1;
        openInfoFileList();
        break;
    case quickInfoPages:
        listChecklists = 0;
        openInfoFileList();
        break;
    case quickExit:
    // EXIT, and any item not listed, just closes the menu.
    default: closeMenu(); break;
    }
}

void quickMenuOverlay() {
    uint8_t n = quickMenuItemCount;
    // The count is clamped to the array size before any indexing, and an empty menu closes itself
    // at once.
    if (n > quickMenuMaxItems) n = quickMenuMaxItems;
    if (n == 0) {
        overlayCountdown = 0;
        return;
    }
    if (selectedRow >= n) selectedRow = (uint8_t)(n - 1);
    // At most 14 rows fit above the bottom of the screen: the window scrolls with the highlight.
    uint8_t shown = n > quickMenuShownRows ? quickMenuShownRows : n;
    // With 15 rows and 14 shown, the window start stays within 0..1. Moving the highlight to row 0
    // pulls it to 0; moving it to row 14 pushes it to 1 (14 - 14 + 1).
    if (quickMenuFirstRow > n - shown) quickMenuFirstRow = (uint8_t)(n - shown);
    if (selectedRow < quickMenuFirstRow) quickMenuFirstRow = selectedRow;
    if (selectedRow >= quickMenuFirstRow + shown) quickMenuFirstRow = (uint8_t)(selectedRow - shown + 1);
    // The box grows upward from a fixed bottom at y 270, 18 pixels per row. With 3 rows, its top
    // is at 204.
    fillBox(351, (int16_t)(258 - 18 * shown), 478, 270, colourBlack);
    drawFrame(350, (int16_t)(257 - 18 * shown), 479, 271, colourWhite);
    for (uint8_t i = 0; i < shown; i++) {
        uint8_t row = (uint8_t)(quickMenuFirstRow + i);
        // Each window row is drawn 18 pixels above the one before it. The first shown row sits
        // lowest, at y 247, and later items are drawn higher.
        drawText(360, (int16_t)(247 - 18 * i), quickMenuCaption(quickMenuItems[row]), 8, 1,
                 row == selectedRow ? colourRed : colourWhite);
    }

    // Each handled key refills the countdown, so the menu stays open while in use. The key is
    // cleared after the switch, even when runItem has installed another handler.
    switch (keyCode) {
    case 6:
        overlayCountdown = overlayOpenTime;
        runItem(quickMenuItems[selectedRow]);
        break;
    case 7:
        overlayCountdown = overlayOpenTime;
        // Key 7 moves the highlight down toward MENU and key 8 moves it up; both wrap at the ends.
        selectedRow = selectedRow == 0 ? (uint8_t)(n - 1) : (uint8_t)(selectedRow - 1);
        break;
    case 8:
        overlayCountdown = overlayOpenTime;
        selectedRow = selectedRow + 1 >= n ? 0 : (uint8_t)(selectedRow + 1);
        break;
    default:
        break;
    }
    keyCode = 0;
}
