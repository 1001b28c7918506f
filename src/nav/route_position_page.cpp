/*
 * Shows the route that loadRoute opened, eleven records a page, and applies the REMOVE or
 * ADD/INSERT change at the highlighted record. openRoutePosition reads the first window;
 * routePositionPage then draws it on each pass and hands scroll keys to routeEntryKey, which moves
 * routeEntry and reloads the window. A push rewrites the route through insertRouteWaypoint or
 * removeRouteWaypoint, and leaving the page closes the route.
 */
#include "nav/route_position_page.h"

#include <cstring>

#include "gfx/palette.h"
#include "gfx/text.h"
#include "nav/route_file.h"
#include "nav/route_rows.h"
#include "nav/route_setup_page.h"
#include "nav/waypoint_rows.h"
#include "platform/host_flags.h"
#include "ui/kit/file_error_page.h"
#include "ui/kit/setup_toolkit.h"

// Eleven rows, the most that loadRouteWindow copies.
static constexpr int32_t positionRows = 11;

// ROUTE SETUP's row of the operation: ADD/INSERT 1, REMOVE 2, VIEW 3.
static uint8_t operationRow() {
    uint8_t mode = waypointPageMode;
    // A mode outside 1..3 falls back to VIEW's row.
    return mode >= waypointModeAddInsert && mode <= waypointModeView ? mode : (uint8_t)waypointModeView;
}

void openRoutePosition() {
    // loadRoute must have succeeded first, because the window is read from the open file.
    routeEntry = 0;
    loadRouteWindow(0, positionRows);
    returnPage = routeSetupPage;
    currentPage = routePositionPage;
}

void addRouteWaypoint(const WaypointRecord& record) {
    newRouteWaypoint = record;
    selectedRow = waypointModeAddInsert;
    // The route chosen on the list is opened here, after the waypoint has been picked, and it
    // stays open for the position page.
    if (!loadRoute(routePath)) {
        showFileError(routeSetupPage);
    } else if (routeWaypointCount > 0) {
        openRoutePosition();
    } else {
        // An empty route has no position to choose, so the waypoint is written at once as record
        // 0.
        CardResult r = writeFirstRouteWaypoint();
        if (r == CardResult::ok) showDone(routeSetupPage);
        else showFileError(routeSetupPage);
    }
}

// A push: the change of the route, DONE only once it is in place.
static void changeRoute() {
    CardResult r;
    // ADD/INSERT puts the waypoint after routeEntry, so with entry 0 it becomes record 1.
    if (waypointPageMode == waypointModeAddInsert) r = insertRouteWaypoint(routeEntry);
    else if (waypointPageMode == waypointModeRemove) r = removeRouteWaypoint(routeEntry);
    else return;  // VIEW changes nothing
    selectedRow = operationRow();
    editMode = 0;
    if (r == CardResult::ok) showDone(routeSetupPage);
    else showFileError(routeSetupPage);
}

void routePositionPage() {
    boundRouteTexts();
    switch (waypointPageMode) {
    case waypointModeAddInsert: drawTitleBar("ADD/INSERT WPT TO ROUTE", "SELECT POSITION"); break;
    case waypointModeRemove: drawTitleBar("ROUTE SETUP", "REMOVE WPT FROM ROUTE"); break;
    default: {
        drawTitleBar("ROUTE SETUP", "VIEW ROUTE");
        char name[21];  // the slot keeps 20 characters of a long name
        copyRouteText(name, sizeof name, routeFileName);
        drawText(180, 5, name, 8, alignLeft, colourWhite);
        drawDistanceText(180, 20, routeTotalKm, colourWhite);
        break;
    }
    }

    // Without a mounted card or any records, no rows are drawn and the push and scroll keys do
    // nothing.
    bool rows = sdCardMounted == 1 && routeWaypointCount > 0;
    if (rows) {
        showRouteEntry(positionRows);
        drawRouteRows(50, positionRows);
    }
    drawRouteScrollBar();
    drawSetupKeys(setupKeyBack);
    drawText(260, 254, "PG DN", 8, alignCentre, colourWhite);
    drawText(334, 254, "PG UP", 8, alignCentre, colourWhite);

    uint8_t key = keyCode;
    keyCode = 0;
    switch (key) {
    case 1:
        // Each way off this page closes the route that was opened for it.
        closeRoute();
        exitToMainScreen();
        break;
    case 2:
        closeRoute();
        backToRouteSetup(operationRow());
        break;
    case 6:
        if (cardOrNotice(routePositionPage) && rows) changeRoute();
        break;
    default:
        if (rows) routeEntryKey(key, positionRows);
        break;
    }
}
