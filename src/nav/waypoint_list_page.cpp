/*
 * Lists the user waypoints of shown types for EDIT, VIEW or DELETE, one window of pageListRows at
 * a time. wptListEntry is the highlighted waypoint's place among the shown records, and wptListTop
 * is the place of the first row. showEntry derives the top from the entry and reloads the window
 * from the file, so pageList and userWindowIndex always match the top. A push maps the highlighted
 * row to its file index, then either deletes that record or loads it into the editor. The user
 * file stays open while the list shows, and is closed on BACK, on the main-screen key and on a
 * push.
 */
#include "nav/waypoint_list_page.h"

#include <cstdio>

#include "gfx/palette.h"
#include "gfx/text.h"
#include "nav/navigation.h"
#include "nav/nearest_list.h"
#include "nav/user_waypoints.h"
#include "nav/waypoint_edit_page.h"
#include "nav/waypoint_rows.h"
#include "nav/waypoint_setup_page.h"
#include "platform/host_flags.h"
#include "ui/kit/file_error_page.h"
#include "ui/kit/setup_toolkit.h"

uint8_t wptListMode = wptModeEdit;
int32_t wptListEntry;
int32_t wptListTop;

static constexpr int16_t captionX[5] = {36, 112, 186, 260, 334};

// The row of WAYPOINT SETUP that opened the list, where BACK and DONE land.
static uint8_t setupRow() { return wptListMode == wptModeView ? 2 : wptListMode == wptModeDelete ? 3 : 1; }

// Once past the first page, the entry sits on the last row: with 11 rows, entry 15 gives top 5
// (rows 5 to 15), while entries 0 to 10 give top 0.
static int32_t windowTop(int32_t entry) { return entry > pageListRows - 1 ? entry - (pageListRows - 1) : 0; }

// The window that shows the highlighted waypoint, read again from the file.
static void showEntry() {
    wptListTop = windowTop(wptListEntry);
    loadUserWindow(wptListTop);
}

void openWaypointList(uint8_t mode) {
    if (!cardOrNotice(waypointSetupPage)) return;
    // Reopening recounts the shown records, so the list reflects the file as it is now.
    openUserWaypoints();
    if (userWaypointCount == 0) {
        closeUserWaypoints();  // nothing to list: WAYPOINT SETUP stays
        return;
    }
    // Any mode other than VIEW or DELETE becomes EDIT.
    wptListMode = mode == wptModeView || mode == wptModeDelete ? mode : (uint8_t)wptModeEdit;
    wptListEntry = 0;
    editMode = 0;
    showEntry();
    currentPage = waypointListPage;
}

static void leaveList() {
    closeUserWaypoints();
    selectedRow = setupRow();
    editMode = 0;
    currentPage = waypointSetupPage;
}

// A push: the highlighted waypoint, by the place in the file its row came from.
static void chooseEntry() {
    // A push on a place outside the loaded rows does nothing.
    int32_t row = wptListEntry - wptListTop;
    if (row < 0 || row >= pageListCount) return;
    // The file index is used, not the entry, because records of hidden types sit between the shown
    // ones in the file.
    int32_t fileIndex = userWindowIndex[row];
    if (wptListMode == wptModeDelete) {
        CardResult result = deleteUserWaypoint(fileIndex);
        selectedRow = setupRow();
        editMode = 0;
        if (result == CardResult::ok) showDone(waypointSetupPage);
        else showFileError(waypointSetupPage);
        return;
    }
    // Copied out of pageList before the file is closed and the editor is loaded.
    WaypointRecord record = pageList[row];
    closeUserWaypoints();
    loadEditor(record, fileIndex);
    // The editor opens in the list's own mode, EDIT or VIEW; DELETE has already returned above.
    wptEditMode = wptListMode;
    openWaypointEditor();
}

static void moveKey(uint8_t key) {
    // Capped so the entry always fits an int32. moveKey is only called while rows show, so the
    // count is at least 1 and last is at least 0.
    int64_t last = (int64_t)(userWaypointCount < INT32_MAX ? userWaypointCount : INT32_MAX) - 1;
    int64_t entry = wptListEntry;
    switch (key) {
    // PG DN stops on the last waypoint: with 30 waypoints, entry 25 moves to 29.
    case 4: entry = entry + pageListRows > last ? last : entry + pageListRows; break;  // PG DN
    case 5: entry = entry < pageListRows ? 0 : entry - pageListRows; break;             // PG UP
    case 7: entry = entry < last ? entry + 1 : last; break;
    case 8: entry = entry > 0 ? entry - 1 : 0; break;
    default: return;
    }
    wptListEntry = (int32_t)entry;
    showEntry();
}

void waypointListPage() {
    const char* subtitle = wptListMode == wptModeView     ? "VIEW WAYPOINT"
                           : wptListMode == wptModeDelete ? "DELETE WAYPOINT"
                                                          : "EDIT WAYPOINT";
    drawTitleBar("WAYPOINT SETUP", subtitle);
    char count[16];
    std::snprintf(count, sizeof count, "%lu", (unsigned long)userWaypointCount);
    drawText(220, 10, count, 10, alignCentre, colourWhite);

    // A selection or count set from outside still shows the highlighted waypoint.
    boundNearestCounts();
    // Rows show only with a mounted card and at least one waypoint; the keys below depend on this.
    bool rows = sdCardMounted == 1 && userWaypointCount > 0;
    if (rows) {
        int64_t last = (int64_t)(userWaypointCount < INT32_MAX ? userWaypointCount : INT32_MAX) - 1;
        // Reloads only when the entry is out of range or the top no longer matches it, not on
        // every pass.
        if (wptListEntry < 0 || wptListEntry > last || wptListTop != windowTop(wptListEntry)) {
            wptListEntry = wptListEntry < 0 ? 0 : wptListEntry > last ? (int32_t)last : wptListEntry;
            showEntry();
        }
        for (int32_t i = 0; i < pageListCount; i++) {
            int16_t y = (int16_t)(50 + 18 * i);
            uint8_t colour = wptListTop + i == wptListEntry ? colourRed : colourWhite;
            char name[waypointNameTextSize], desc[waypointDescTextSize];
            waypointNameText(pageList[i], name);
            waypointDescText(pageList[i], desc);
            drawText(0, y, name, 8, alignLeft, colour);
            drawText(100, y, desc, 8, alignLeft, colour);
            drawDistanceText(410, y, distanceFromPresentKm(pageList[i]), colour);
        }
    }

    drawSetupKeys(setupKeyBack);
    drawText(captionX[3], 254, "PG DN", 8, alignCentre, colourWhite);
    drawText(captionX[4], 254, "PG UP", 8, alignCentre, colourWhite);

    uint8_t key = keyCode;
    keyCode = 0;
    switch (key) {
    case 1:
        closeUserWaypoints();
        exitToMainScreen();
        break;
    case 2: leaveList(); break;
    case 6:
        // A push checks the card again, since it may have been removed while the list was showing.
        if (cardOrNotice(waypointListPage) && rows) chooseEntry();
        break;
    default:
        // Nothing to move through while no row is shown.
        if (rows) moveKey(key);
        break;
    }
}
