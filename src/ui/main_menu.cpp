/*
 * Draws the main menu as pages of icon cells and acts on the pending key. Each cell in the table
 * pairs two caption words with an icon or a draw function, and names the opener that openMenuCell
 * runs on a push. selectedRow indexes the table across all pages and is shared with other pages.
 * mainMenuLastCell bounds it, so CALIBRATE is reachable only while calibrateEnabled is 1. Each
 * frame clamps the highlight, draws the page holding it, then takes keyCode once.
 */
#include "ui/main_menu.h"

#include "efis/altitude_setup.h"
#include "efis/calibrate.h"
#include "efis/compass_setup.h"
#include "efis/display_setup.h"
#include "efis/g_force_setup.h"
#include "efis/horizon_setup.h"
#include "efis/sensor_info.h"
#include "efis/slip_setup.h"
#include "gfx/icon_data.h"
#include "gfx/palette.h"
#include "gfx/text.h"
#include "links/autopilot_setup_page.h"
#include "links/transponder_setup_page.h"
#include "nav/gps_setup_page.h"
#include "nav/route_setup_page.h"
#include "nav/waypoint_setup_page.h"
#include "platform/host_flags.h"
#include "records/pages/data_recording_page.h"
#include "records/pages/flight_log_page.h"
#include "records/pages/misc_setup_page.h"
#include "records/pages/timers_setup_page.h"
#include "ui/efis_setup_menu.h"
#include "ui/ems_setup_menu.h"
#include "ui/kit/page.h"
#include "ui/kit/setup_toolkit.h"
#include "ui/menu_grid.h"

namespace {

// The autopilot has no picture: its letters stand in the picture's place.
void drawAutopilotCell(int16_t x, int16_t y) { drawText((int16_t)(x + 25), y, "AP", 20, 0, colourRed); }

// The order fixes the cell numbers that keys 4 and 5 and mainMenuLastCell rely on. CALIBRATE must
// stay last (17), so lowering the bound to 16 hides it alone.
const MenuCell cells[mainMenuCellCount] = {
    {"FLIGHT", "LOG", &iconFlightLog, nullptr, openFlightLog},
    {"WAYPOINT", "SETUP", &iconWaypoint, nullptr, openWaypointSetup},
    {"ROUTE", "SETUP", &iconRoute, nullptr, openRouteSetup},
    {"EFIS", "SETUP", &iconEfisSetup, nullptr, openEfisSetupMenu},
    {"EMS", "SETUP", &iconEmsSetup, nullptr, openEmsSetupMenu},
    {"COMPASS", "SETUP", &iconCompass, nullptr, openCompassSetup},
    {"HORIZON", "SETUP", &iconHorizon, nullptr, openHorizonSetup},
    {"GPS", "SETUP", &iconGps, nullptr, openGpsSetup},
    {"SLIP", "SETUP", &iconSlip, nullptr, openSlipSetup},
    {"G-FORCE", "SETUP", &iconGForce, nullptr, openGForceSetup},
    {"TIMERS", "SETUP", &iconTimers, nullptr, openTimersSetup},
    {"DATA REC", "SETUP", &iconFlightLog, nullptr, openDataRecordingSetup},
    {"DISPLAY", "SETUP", &iconDisplay, nullptr, openDisplaySetup},
    {"MISC", "SETUP", &iconMisc, nullptr, openMiscSetup},
    {"TRANSPONDER", "SETUP", &iconTransponder, nullptr, openTransponderSetup},
    {"AUTOPILOT", "SETUP", nullptr, drawAutopilotCell, openAutopilotSetup},
    {"SENSOR", "INFO", &iconSensorInfo, nullptr, openSensorInfo},
    {"CALIBRATE", nullptr, &iconCalibrate, nullptr, openCalibrate},
};

}  // namespace

uint8_t mainMenuLastCell() { return calibrateEnabled == 1 ? 17 : 16; }

void mainMenuPage() {
    // A highlight left beyond the reachable cells (CALIBRATE withdrawn, or a row of another page)
    // becomes the last cell before anything is drawn or a key acts.
    uint8_t last = mainMenuLastCell();
    if (selectedRow > last) selectedRow = last;
    // The highlighted cell decides which page is shown. The page number also indexes subtitles, so
    // it must stay below 3.
    uint8_t page = (uint8_t)(selectedRow / menuCellsPerPage);
    static const char* const subtitles[] = {"PAGE 1", "PAGE 2", "PAGE 3"};
    drawTitleBar("MAIN MENU", subtitles[page]);
    uint8_t first = (uint8_t)(page * menuCellsPerPage);
    // The last page may be short: with CALIBRATE withdrawn, first is 16 and count is 16 + 1 - 16 =
    // 1.
    uint8_t count = (uint8_t)(last + 1 - first < menuCellsPerPage ? last + 1 - first : menuCellsPerPage);
    drawMenuCells(cells, first, count, selectedRow);
    drawSetupKeys(0);
    drawPageArrowLeft(240);
    drawPageArrowRight();

    // keyCode is cleared before acting, so the key is taken once even when an opener changes the
    // page.
    uint8_t key = keyCode;
    keyCode = 0;
    switch (key) {
    case 1: exitToMainScreen(); break;
    // Key 4 goes to the last cell of the previous page and key 5 to the first cell of the next,
    // wrapping. From page 1, key 4 lands on last, which is 16 or 17.
    case 4: selectedRow = page == 0 ? last : page == 1 ? 7 : 15; break;
    case 5: selectedRow = page == 0 ? 8 : page == 1 ? 16 : 0; break;
    case 6: openMenuCell(cells[selectedRow]); break;
    case 7: selectedRow = nextMenuCell(selectedRow, last, +1); break;
    case 8: selectedRow = nextMenuCell(selectedRow, last, -1); break;
    default: break;
    }
}
