/*
 * Runs the SEARCH WAYPOINTS page: it draws the six key cells, then either searches or lists the
 * results held in pageList with their distances, then handles one key. Key 3 switches between
 * editing the key and moving through the results, and keys 6 to 8 act on whichever is active. A
 * change to the key sets searchPending, so the next pass draws SEARCHING... and calls
 * searchByName, and the pass after it shows the results.
 */
#include "nav/waypoint_search_page.h"

#include <cstring>

#include "gfx/palette.h"
#include "gfx/primitives.h"
#include "gfx/text.h"
#include "nav/goto_nearest_page.h"
#include "nav/nav_database.h"
#include "nav/navigation.h"
#include "nav/nearest_list.h"
#include "nav/waypoint_rows.h"
#include "platform/host_flags.h"
#include "ui/kit/setup_toolkit.h"

void openWaypointSearch() {
    selectedRow = 0;
    editMode = 0;
    // Copies six letters and the terminator, but with searchKeyLength 1 only the first letter
    // counts until the cursor moves on.
    std::memcpy(searchKey, "AAAAAA", 7);
    searchKeyLength = 1;
    searchCursor = 0;
    searchListMode = 0;
    searchPending = 1;
    currentPage = waypointSearchPage;
}

static void drawKeyCells() {
    for (int16_t i = 0; i < 6; i++) {
        int16_t x = (int16_t)(150 + 34 * i);
        uint8_t colour = i == searchCursor ? colourRed : colourWhite;
        // Cells past searchKeyLength show "?". A space is drawn as an underline so that it stays
        // visible.
        if (i >= searchKeyLength) {
            drawText(x, 45, "?", 20, alignCentre, colour);
        } else if (searchKey[i] == ' ') {
            drawHSpan((int16_t)(x - 10), (int16_t)(x + 10), 83, colour);
        } else {
            const char one[2] = {searchKey[i], 0};
            drawText(x, 45, one, 20, alignCentre, colour);
        }
    }
}

// Knob on the key: printable characters, after 125 comes the space, below the space the tilde.
static void stepKeyCharacter(int32_t direction) {
    // A cursor beyond the six cells edits the first one.
    uint8_t cursor = searchCursor < 6 ? searchCursor : 0;
    uint8_t c = (uint8_t)searchKey[cursor];
    // Going up, 125 and 126 wrap to the space (32), so the tilde is reached only going down: 33
    // steps to 32, and 32 steps to 126.
    if (direction > 0) c = c >= 125 ? 32 : (uint8_t)(c + 1);
    else c = c <= 32 ? 126 : (uint8_t)(c - 1);
    searchKey[cursor] = (char)c;
    searchPending = 1;
}

static void nameKey(uint8_t key) {
    switch (key) {
    case 6:
        // Moves the cursor right, wrapping from the sixth cell to the first. It also lengthens the
        // key by one until the key holds six letters.
        searchCursor = searchCursor >= 5 ? 0 : (uint8_t)(searchCursor + 1);
        if (searchKeyLength < 6) searchKeyLength++;
        searchPending = 1;
        break;
    case 7: stepKeyCharacter(+1); break;
    case 8: stepKeyCharacter(-1); break;
    default: break;
    }
}

static void resultKey(uint8_t key) {
    // No results shown: nothing to move through or fly to.
    if (searchResultCount == 0 || sdCardMounted != 1) return;
    // last is the final result. A selectedRow beyond it, left over from a longer list, is treated
    // as last.
    uint8_t last = (uint8_t)(searchResultCount - 1);
    switch (key) {
    case 6: chooseWaypoint(pageList[selectedRow <= last ? selectedRow : last]); break;
    case 7: selectedRow = selectedRow >= last ? 0 : (uint8_t)(selectedRow + 1); break;
    case 8: selectedRow = selectedRow == 0 || selectedRow > last ? last : (uint8_t)(selectedRow - 1); break;
    default: break;
    }
}

void waypointSearchPage() {
    drawTitleBar(waypointRouteMode() ? "ADD/INSERT WPT TO ROUTE" : "WAYPOINTS", "SEARCH WAYPOINTS");
    // Stored values that are out of range are reset before use, so the cells and rows never index
    // past the key or the result table.
    if (searchKeyLength < 1 || searchKeyLength > 6) searchKeyLength = 1;
    if (searchCursor > 5) searchCursor = 0;
    if (searchResultCount > searchResultMax) searchResultCount = searchResultMax;
    drawKeyCells();

    if (sdCardMounted == 1) {
        if (searchPending) {
            // This frame says so; the next one shows what was found.
            drawText(240, 140, "SEARCHING...", 20, alignCentre, colourWhite);
            searchPending = 0;
            searchByName();
        } else {
            for (int32_t i = 0; i < searchResultCount; i++) {
                int16_t y = (int16_t)(90 + 18 * i);
                uint8_t colour = searchListMode == 1 && i == selectedRow ? colourRed : colourWhite;
                drawWaypointRow(y, pageList[i], true, colour);
                drawDistanceText(410, y, distanceFromPresentKm(pageList[i]), colour);
            }
        }
    }

    drawSetupKeys(setupKeyBack);
    drawText(186, 254, searchListMode == 1 ? "NAME" : "LIST", 8, alignCentre, colourWhite);

    uint8_t key = keyCode;
    keyCode = 0;
    switch (key) {
    case 1: leaveWaypointPages(); break;
    case 2:
        // Back to the nearest list, from its first entry.
        selectedRow = 0;
        listTop = 0;
        loadNearestWindow(0);
        currentPage = gotoNearestPage;
        break;
    case 3:
        searchListMode = searchListMode == 1 ? 0 : 1;
        selectedRow = 0;
        break;
    default:
        if (searchListMode == 1) resultKey(key);
        else nameKey(key);
        break;
    }
}
