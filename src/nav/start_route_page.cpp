/*
 * Draws START ROUTE on each pass and handles one key per pass. Keys 7 and 8 flip routeForward, key
 * 1 returns to the main screen, and key 6 loads the route at activeRoutePath, picks its first leg
 * from the direction and activates it. A failed load or activation shows FILE ERROR, and an empty
 * route shows the no-waypoints notice; both return to the main screen.
 */
#include "nav/start_route_page.h"

#include "gfx/palette.h"
#include "nav/route_file.h"
#include "nav/route_messages.h"
#include "ui/kit/file_error_page.h"
#include "ui/kit/setup_toolkit.h"

// A route without waypoints, or one the card no longer gives whole, starts nothing and says so.
static void startRoute() {
    // Cleared before loading, so no list operation outlives this page whatever the result.
    waypointPageMode = waypointModeNone;
    bool loaded = loadRoute(activeRoutePath);
    // The file is closed before any branch returns, whether or not the load worked.
    closeRoute();
    if (!loaded) {
        showFileError(mainScreenHandler);
        return;
    }
    if (routeWaypointCount == 0) {
        showNoWaypoints(mainScreenHandler);
        return;
    }
    routeLegCount = routeWaypointCount;
    // Forward starts at leg 0 and reverse at the last leg: with 5 waypoints, leg 4. The zero check
    // above means this never gives -1.
    activeLegIndex = routeForward != 0 ? 0 : routeLegCount - 1;
    if (activateLeg()) currentPage = mainScreenHandler;
    else showFileError(mainScreenHandler);
}

void startRoutePage() {
    boundRouteTexts();
    drawTitleBar("ROUTES", "START ROUTE");
    drawPageLine(240, 70, "SELECT FLYING DIRECTION", 10, 0, colourWhite);
    drawPageLine(240, 120, routeForward != 0 ? "FORWARD" : "REVERSE", 16, 0, colourRed);
    drawSetupKeys(0);

    uint8_t key = keyCode;
    keyCode = 0;
    switch (key) {
    case 1:
        waypointPageMode = waypointModeNone;
        currentPage = mainScreenHandler;
        break;
    case 6: startRoute(); break;
    case 7:
    case 8: routeForward = routeForward != 0 ? 0 : 1; break;
    default: break;
    }
}
