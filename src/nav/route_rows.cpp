/*
 * Keeps routeEntry, the highlighted record of the open route, in view and draws the window that
 * loadRouteWindow put in pageList, with leg distances between rows. routeEntryKey moves the entry,
 * and showRouteEntry clamps it and reloads the window only when needed. drawRouteRows and
 * drawRouteScrollBar then draw from routeEntry and routeWindowTop.
 */
#include "nav/route_rows.h"

#include <cstdio>

#include "gfx/palette.h"
#include "nav/nearest_list.h"
#include "nav/route_file.h"
#include "nav/waypoint_rows.h"
#include "ui/kit/setup_toolkit.h"

// Puts the entry on the last row once it is past it: entry 15 with 11 rows gives top 5, while
// entries 0..10 give top 0.
static int32_t windowTopFor(int32_t entry, int32_t rows) { return entry > rows - 1 ? entry - (rows - 1) : 0; }

void showRouteEntry(int32_t rows) {
    int32_t last = routeWaypointCount > 0 ? routeWaypointCount - 1 : 0;
    int32_t entry = routeEntry < 0 ? 0 : routeEntry > last ? last : routeEntry;
    // Nothing is read from the card when neither the entry nor the window top has changed.
    if (entry == routeEntry && routeWindowTop == windowTopFor(entry, rows)) return;
    routeEntry = entry;
    loadRouteWindow(windowTopFor(entry, rows), rows);
}

void drawRouteRows(int16_t top, int32_t rows) {
    for (int32_t i = 0; i < pageListCount && i < rows; i++) {
        int16_t y = (int16_t)(top + 18 * i);
        drawWaypointRow(y, pageList[i], false, routeWindowTop + i == routeEntry ? colourRed : colourWhite);
        // Scripts read each row as its names and, from the second on, the leg that ends there.
        char name[waypointNameTextSize], desc[waypointDescTextSize], row[64], leg[32] = "";
        waypointNameText(pageList[i], name);
        waypointDescText(pageList[i], desc);
        std::snprintf(row, sizeof row, "%s %s", name, desc);
        if (i > 0) {
            // The first row of each window gets no leg, even when earlier records come before it.
            uint32_t km = legKm(pageList[i - 1], pageList[i]);
            drawDistanceText(400, (int16_t)(y - 10), km, colourWhite);
            leg[0] = ' ';
            formatDistanceText(leg + 1, sizeof leg - 1, km);
        }
        notePageRow(row, leg);
    }
}

bool routeEntryKey(uint8_t key, int32_t rows) {
    // Counted in 64 bits so that entry + rows cannot overflow near the largest record index.
    int64_t last = routeWaypointCount > 0 ? routeWaypointCount - 1 : 0;
    int64_t entry = routeEntry;
    switch (key) {
    case 4: entry = entry + rows > last ? last : entry + rows; break;
    case 5: entry = entry < rows ? 0 : entry - rows; break;
    case 7: entry = entry < last ? entry + 1 : last; break;
    case 8: entry = entry > 0 ? entry - 1 : 0; break;
    default: return false;
    }
    routeEntry = (int32_t)entry;
    showRouteEntry(rows);
    return true;
}

void drawRouteScrollBar() {
    // The bar counts in 16 bits: a longer route shows as its first 32767 records.
    int32_t count = routeWaypointCount < INT16_MAX ? routeWaypointCount : INT16_MAX;
    int32_t at = routeEntry < count ? routeEntry : count - 1;
    drawListScrollBar((int16_t)(at < 0 ? 0 : at), (int16_t)count);
}
