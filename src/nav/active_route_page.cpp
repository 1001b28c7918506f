/*
 * Shows the active route seven waypoints at a time and handles its soft keys. openActiveRoute
 * resets the selection, loads the route named by activeRoutePath and reads its first window of
 * rows. The page then redraws every frame from those records, and each key that leaves the page
 * closes the route file. Rows are drawn and navigable only while the card is mounted and the route
 * has waypoints.
 */
#include "nav/active_route_page.h"

#include <cstdio>
#include <cstring>

#include "gfx/palette.h"
#include "gfx/text.h"
#include "nav/leg_progress.h"
#include "nav/navigation.h"
#include "nav/route_file.h"
#include "nav/route_list_page.h"
#include "nav/route_rows.h"
#include "nav/waypoint_rows.h"
#include "platform/host_flags.h"
#include "ui/kit/file_error_page.h"
#include "ui/kit/setup_toolkit.h"

static constexpr int32_t activeRows = 7;

// With no route flown, it sets the start mode before scanRoutes lists the card's routes.
void openRoutes() {
    if (routeActive == 1) {
        openActiveRoute();
        return;
    }
    waypointPageMode = waypointModeStart;
    scanRoutes();
}

void openActiveRoute() {
    selectedRow = 0;
    editMode = 0;
    routeEntry = 0;
    // A route the card no longer gives shows no rows; CANCEL still ends it.
    loadRoute(activeRoutePath);
    loadRouteWindow(0, activeRows);
    currentPage = activeRoutePage;
}

static void toMainScreen() {
    closeRoute();
    currentPage = mainScreenHandler;
}

// A push: the leg to the highlighted waypoint; nothing changes when it cannot be read.
static void flyToEntry() {
    // routeEntry is the highlighted entry. If activation fails, showFileError reports it and leads
    // on to the main screen.
    activeLegIndex = routeEntry;
    closeRoute();
    if (activateLeg()) currentPage = mainScreenHandler;
    else showFileError(mainScreenHandler);
}

void activeRoutePage() {
    boundRouteTexts();
    drawTitleBar("ROUTES", "ACTIVE ROUTE");
    char line[routePathSize + 32];
    std::snprintf(line, sizeof line, "ACTIVE ROUTE : %s", activeRoutePath);
    drawPageLine(10, 60, line, 10, alignLeft, colourWhite);
    char name[waypointNameSize + 1] = {};  // the name may fill its field without a terminator
    std::memcpy(name, activeWaypointName, waypointNameSize);
    std::snprintf(line, sizeof line, "ACTIVE WAYPOINT : %s", name);
    drawPageLine(10, 90, line, 10, alignLeft, colourWhite);
    drawDistanceText(210, 15, routeTotalKm, colourWhite);

    bool rows = sdCardMounted == 1 && routeWaypointCount > 0;
    if (rows) {
        showRouteEntry(activeRows);
        drawRouteRows(120, activeRows);
    }
    drawRouteScrollBar();
    drawSetupKeys(0);
    drawText(112, 254, "CANCEL", 8, alignCentre, colourWhite);
    drawText(186, 254, routeForward != 0 ? "FORWRD" : "REVERSE", 8, alignCentre, colourWhite);
    drawText(260, 254, "PG DN", 8, alignCentre, colourWhite);
    drawText(334, 254, "PG UP", 8, alignCentre, colourWhite);

    // The key is read and cleared so each press acts once. Key 1 leaves with the route still
    // flown, key 2 also ends the route and its leg, key 3 flips the direction, key 6 flies to the
    // highlighted waypoint, and the rest move through the rows.
    uint8_t key = keyCode;
    keyCode = 0;
    switch (key) {
    case 1: toMainScreen(); break;
    case 2:
        routeActive = 0;
        cancelLeg();
        toMainScreen();
        break;
    case 3: routeForward = routeForward != 0 ? 0 : 1; break;
    case 6:
        if (rows) flyToEntry();
        break;
    default:
        if (rows) routeEntryKey(key, activeRows);
        break;
    }
}
