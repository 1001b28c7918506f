/*
 * Lists the card's route files eight at a time and hands the pushed one to the operation chosen on
 * ROUTE SETUP or to the main screen's START. openRouteList checks the card and sets
 * waypointPageMode, and scanRoutes counts the files and fills routeNames from the first route.
 * routeListPage then draws the window on each pass and acts on keyCode, the knob moving
 * routeListIndex and refilling the window. A push turns the highlighted name into routePath and
 * routeFileName, or into activeRoutePath, and moves currentPage on; selectedRow serves both as the
 * highlighted row here and as the ROUTE SETUP row to return to.
 */
#include "nav/route_list_page.h"

#include <cstring>

#include "gfx/palette.h"
#include "gfx/text.h"
#include "nav/goto_nearest_page.h"
#include "nav/route_file.h"
#include "nav/route_messages.h"
#include "nav/route_name_page.h"
#include "nav/route_position_page.h"
#include "nav/route_setup_page.h"
#include "nav/start_route_page.h"
#include "platform/host_flags.h"
#include "ui/kit/file_error_page.h"
#include "ui/kit/setup_toolkit.h"

namespace {

// A drawn name is cut to 20 characters to fit its row, while notePageRow still gets the whole
// name.
constexpr int32_t nameSlotChars = 20;  // characters of a name drawn; the name itself stays whole

// The page's texts for one operation, indexed by waypointPageMode; entry 0, no operation, has no
// instruction lines.
struct ListTexts {
    const char* title;
    const char* subtitle;
    const char* lines[2];  // the second nullptr: one line at y 70
};

const ListTexts listTexts[] = {
    {"ROUTE SETUP", "", {nullptr, nullptr}},
    {"ROUTE SETUP", "ADD/INSERT WPT TO ROUTE", {"SELECT A ROUTE TO ADD/INSERT", "A WAYPOINT TO"}},
    {"ROUTE SETUP", "REMOVE WPT FROM ROUTE", {"SELECT A ROUTE TO REMOVE", "A WAYPOINT FROM"}},
    {"ROUTE SETUP", "VIEW ROUTE", {"SELECT A ROUTE TO VIEW", nullptr}},
    {"ROUTE SETUP", "EDIT ROUTE NAME", {"SELECT A ROUTE TO EDIT", nullptr}},
    {"ROUTE SETUP", "DELETE ROUTE", {"SELECT A ROUTE TO DELETE", nullptr}},
    {"ROUTES", "START ROUTE", {"SELECT A ROUTE TO START", nullptr}},
};

// START is reached from the main screen, so it has no BACK, and both NO ROUTES and key 1 lead back
// to the main screen.
bool starting() { return waypointPageMode == waypointModeStart; }

// ROUTE SETUP's row of the operation, where BACK and the messages land.
uint8_t operationRow() { return waypointPageMode <= waypointModeDelete ? waypointPageMode : 0; }

// The highlighted route as routePath and routeFileName.
void takeRoute(const char* name) {
    routePathOf(name, routePath);
    copyRouteText(routeFileName, sizeof routeFileName, name);
}

// The waypoint is picked through GOTO/NEAREST, and the picked record comes back to
// addRouteWaypoint, which opens this route and asks where the waypoint goes.
void chooseForAdding(const char* name) {
    takeRoute(name);
    returnPage = routeListPage;
    routeSetupReturn = routeSetupPage;
    routeWaypointPicked = addRouteWaypoint;
    openGotoNearest();
}

void chooseForViewing(const char* name) {
    takeRoute(name);
    // This is set before any outcome, so that FILE ERROR or NO WAYPOINTS lands on the REMOVE or
    // VIEW row.
    selectedRow = operationRow();
    // loadRoute leaves the file open for the position page's window reads; an empty route is
    // closed here because no page will read it.
    if (!loadRoute(routePath)) {
        showFileError(routeSetupPage);
    } else if (routeWaypointCount == 0) {
        closeRoute();
        showNoWaypoints(routeSetupPage);
    } else {
        openRoutePosition();
    }
}

void chooseForDeleting(const char* name) {
    CardResult r = deleteRoute(name);
    if (r == CardResult::notFound) return;  // gone already: nothing changes, the list stays
    selectedRow = waypointModeDelete;
    if (r == CardResult::ok) showDone(routeSetupPage);
    else showFileError(routeSetupPage);
}

void chooseForStarting(const char* name) {
    // Each start begins at FORWARD (1); routeForward is the direction START ROUTE uses.
    routeForward = 1;
    routePathOf(name, activeRoutePath);
    currentPage = startRoutePage;
}

void chooseRoute() {
    // Closes any route a previous page left open before another is opened or changed.
    closeRoute();
    // A selectedRow of 8 or more falls back to the first slot instead of indexing past routeNames.
    const char* name = routeNames[selectedRow < routeListRows ? selectedRow : 0];
    if (name[0] == 0) return;  // an empty slot: the card changed since the scan
    switch (waypointPageMode) {
    case waypointModeAddInsert: chooseForAdding(name); break;
    case waypointModeRemove:
    case waypointModeView: chooseForViewing(name); break;
    case waypointModeEditName: openEditRouteName(name); break;
    case waypointModeDelete: chooseForDeleting(name); break;
    case waypointModeStart: chooseForStarting(name); break;
    default: break;
    }
}

// Steps the highlight by one route, held within 0..routeFileCount-1. The window shows route 0 at
// the top until the index reaches 8, and after that it keeps the index on the last row: index 10
// lists routes 3..10 with row 7 highlighted.
void moveIndex(int32_t direction) {
    int32_t last = routeFileCount > 0 ? routeFileCount - 1 : 0;
    int32_t index = routeListIndex + direction;
    routeListIndex = index < 0 ? 0 : index > last ? last : index;
    selectedRow = (uint8_t)(routeListIndex < routeListRows ? routeListIndex : routeListRows - 1);
    listRouteNames(routeListIndex);
}

}  // namespace

void openRouteList(uint8_t mode) {
    if (!cardOrNotice(routeSetupPage)) return;
    waypointPageMode = mode;
    scanRoutes();
}

void scanRoutes() {
    if (!countRouteFiles() || routeFileCount == 0) {
        showNoRoutes(starting() ? mainScreenHandler : routeSetupPage);
        return;
    }
    // A fresh scan always starts at the first route, because the count may have changed.
    routeListIndex = 0;
    selectedRow = 0;
    editMode = 0;
    listRouteNames(0);
    currentPage = routeListPage;
}

void routeListPage() {
    boundRouteTexts();
    // A mode past START is drawn with entry 0's texts.
    const ListTexts& texts = listTexts[waypointPageMode <= waypointModeStart ? waypointPageMode : 0];
    drawTitleBar(texts.title, texts.subtitle);
    if (texts.lines[1]) {
        drawPageLine(240, 55, texts.lines[0], 10, 0, colourWhite);
        drawPageLine(240, 75, texts.lines[1], 10, 0, colourWhite);
    } else if (texts.lines[0]) {
        drawPageLine(240, 70, texts.lines[0], 10, 0, colourWhite);
    }

    // The highlight follows the index within the eight rows, whatever set either.
    if (routeListIndex < 0 || routeListIndex >= routeFileCount) routeListIndex = 0;
    selectedRow = (uint8_t)(routeListIndex < routeListRows ? routeListIndex : routeListRows - 1);
    for (int32_t i = 0; i < routeListRows; i++) {
        if (routeNames[i][0] == 0) continue;
        char slot[nameSlotChars + 1];
        copyRouteText(slot, sizeof slot, routeNames[i]);
        drawText(175, (int16_t)(104 + 18 * i), slot, 8, alignLeft, i == selectedRow ? colourRed : colourWhite);
        // Scripts read each row as the route's whole file name.
        notePageRow(routeNames[i], "");
    }
    // The scroll bar counts in 16 bits, so a count above 32767 is drawn as 32767.
    int32_t count = routeFileCount < INT16_MAX ? routeFileCount : INT16_MAX;
    drawListScrollBar((int16_t)(routeListIndex < count ? routeListIndex : count - 1), (int16_t)count);
    // START shows no BACK key.
    drawSetupKeys(starting() ? 0 : setupKeyBack);

    uint8_t key = keyCode;
    keyCode = 0;
    switch (key) {
    // Key 1 leaves for the main screen; from START the mode is cleared and the page set directly
    // rather than through exitToMainScreen.
    case 1:
        if (starting()) {
            waypointPageMode = waypointModeNone;
            currentPage = mainScreenHandler;
        } else {
            exitToMainScreen();
        }
        break;
    case 2:
        if (!starting()) backToRouteSetup(operationRow());
        break;
    case 6:
        // The card is checked again at the push, because it may have been removed while the list
        // was shown.
        if (cardOrNotice(routeListPage)) chooseRoute();
        break;
    // Key 7 moves down the list and key 8 moves up.
    case 7: moveIndex(+1); break;
    case 8: moveIndex(-1); break;
    default: break;
    }
}
