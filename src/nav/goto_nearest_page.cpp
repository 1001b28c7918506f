/*
 * Lists the waypoints of the nav database and the user file nearest the present position. A push
 * becomes a go-to, or in the route editor's add mode a pick for the route. Only the visible window
 * of records sits in pageList, and each move of the selection reloads that window from the files.
 * The files stay open from openGotoNearest until a choice or exit closes them. returnPage and the
 * two route hooks decide where each exit leads.
 */
#include "nav/goto_nearest_page.h"

#include "gfx/palette.h"
#include "gfx/text.h"
#include "nav/nav_database.h"
#include "nav/navigation.h"
#include "nav/nearest_list.h"
#include "nav/user_waypoints.h"
#include "nav/waypoint_rows.h"
#include "nav/waypoint_search_page.h"
#include "platform/host_flags.h"
#include "ui/kit/setup_toolkit.h"

PageHandler routeSetupReturn;
void (*routeWaypointPicked)(const WaypointRecord& record);

// X positions of the five soft-key captions: index 1 carries BACK or CANCEL, and 2 to 4 carry
// SEARCH and the page keys.
static constexpr int16_t captionX[5] = {36, 112, 186, 260, 334};

bool waypointRouteMode() { return waypointPageMode == waypointModeAddInsert; }

static void closeWaypointFiles() {
    closeNavDatabase();
    closeUserWaypoints();
}

static void goBack() { currentPage = returnPage ? returnPage : mainScreenHandler; }

void leaveWaypointPages() {
    closeWaypointFiles();
    if (waypointRouteMode()) exitToMainScreen();
    else goBack();
}

void chooseWaypoint(const WaypointRecord& row) {
    WaypointRecord chosen = row;  // the page list is refilled by what follows
    closeWaypointFiles();
    if (waypointRouteMode()) {
        if (routeWaypointPicked) routeWaypointPicked(chosen);
        return;
    }
    startLeg(chosen);
    goBack();
}

// The window that shows the selected entry, read again from the files.
static void showSelected() {
    listTop = windowStart(selectedRow);
    loadNearestWindow(listTop);
}

void openGotoNearest() {
    openNavDatabase();
    openUserWaypoints();
    selectedRow = 0;
    editMode = 0;
    showSelected();
    currentPage = gotoNearestPage;
}

// Example with 30 entries (last 29): PG DN from row 25 stops at 29, and PG UP from row 5 goes to
// 0. A push uses the row's place in the window, skips an unreadable record and leaves the
// selection unchanged.
static void listKey(uint8_t key) {
    int32_t last = nearestCount - 1;
    int32_t row = selectedRow;
    switch (key) {
    case 4: row = row + 11 > last ? last : row + 11; break;     // PG DN
    case 5: row = row < 11 ? 0 : row - 11; break;               // PG UP
    case 7: row = row < last ? row + 1 : last; break;
    case 8: row = row > 0 ? row - 1 : 0; break;
    case 6: {
        int32_t visible = selectedRow - listTop;
        if (visible >= 0 && visible < pageListCount && pageList[visible].type != sourceUnreadable)
            chooseWaypoint(pageList[visible]);
        return;
    }
    default: return;
    }
    selectedRow = (uint8_t)row;
    showSelected();
}

void gotoNearestPage() {
    bool route = waypointRouteMode();
    drawTitleBar(route ? "ADD/INSERT WPT TO ROUTE" : "WAYPOINTS", route ? "SELECT WAYPOINT" : "GOTO/NEAREST");

    // A list that shrank, or a selection or count set from outside, still shows the selected entry.
    boundNearestCounts();
    bool rows = sdCardMounted == 1 && nearestCount > 0;
    if (rows && (selectedRow >= nearestCount || listTop != windowStart(selectedRow))) {
        if (selectedRow >= nearestCount) selectedRow = (uint8_t)(nearestCount - 1);
        showSelected();
    }
    if (rows) {
        // Stops at the end of the window or of the list, whichever comes first. Row i sits at y =
        // 50 + 18i, so the eleventh row is at 230.
        for (int32_t i = 0; i < pageListCount && listTop + i < nearestCount; i++) {
            int16_t y = (int16_t)(50 + 18 * i);
            uint8_t colour = listTop + i == selectedRow ? colourRed : colourWhite;
            drawWaypointRow(y, pageList[i], true, colour);
            drawDistanceText(410, y, nearestDistanceKm[listTop + i], colour);
        }
    }

    drawSetupKeys(0);
    if (route) drawText(captionX[1], 254, "BACK", 8, alignCentre, colourWhite);
    else if (navActive == 1) drawText(captionX[1], 254, "CANCEL", 8, alignCentre, colourWhite);
    drawText(captionX[2], 254, "SEARCH", 8, alignCentre, colourWhite);
    drawText(captionX[3], 254, "PG DN", 8, alignCentre, colourWhite);
    drawText(captionX[4], 254, "PG UP", 8, alignCentre, colourWhite);

    uint8_t key = keyCode;
    keyCode = 0;
    switch (key) {
    case 1: leaveWaypointPages(); break;
    // In route mode, BACK returns with row 1 selected. Outside route mode the key acts only while
    // a leg is flown, and then it cancels the leg.
    case 2:
        if (route) {
            closeWaypointFiles();
            selectedRow = 1;
            if (routeSetupReturn) currentPage = routeSetupReturn;
            else goBack();
        } else if (navActive == 1) {
            cancelLeg();
            closeWaypointFiles();
            goBack();
        }
        break;
    case 3: openWaypointSearch(); break;
    default:
        // Nothing to move through or fly to while no row is shown.
        if (rows) listKey(key);
        break;
    }
}
