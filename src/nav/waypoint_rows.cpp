/*
 * Draws a waypoint list row and the distance text beside it, both in font 8.
 */
#include "nav/waypoint_rows.h"

#include <cstdio>

#include "gfx/text.h"
#include "nav/leg_progress.h"
#include "nav/nearest_list.h"
#include "records/setting_choices.h"

void drawWaypointRow(int16_t y, const WaypointRecord& record, bool showSource, uint8_t colour) {
    if (showSource) {
        // On a list copy the type byte holds the source, so it is compared with sourceUser and
        // sourceDatabase, not with waypoint types; any other value shows "?".
        const char* source = record.type == sourceUser ? "W" : record.type == sourceDatabase ? "N" : "?";
        drawText(0, y, source, 8, alignLeft, colour);
    }
    char name[waypointNameTextSize], desc[waypointDescTextSize];
    waypointNameText(record, name);
    waypointDescText(record, desc);
    drawText(30, y, name, 8, alignLeft, colour);
    drawText(100, y, desc, 8, alignLeft, colour);
}

// UINT32_MAX means there is no distance and prints dashes; any other value is converted from km to
// the distance unit first.
void formatDistanceText(char* text, size_t size, uint32_t km) {
    if (km == UINT32_MAX) std::snprintf(text, size, "--- %s", distanceUnitLabel());
    else std::snprintf(text, size, "%lu %s", (unsigned long)kmToDistanceUnit(km), distanceUnitLabel());
}

void drawDistanceText(int16_t x, int16_t y, uint32_t km, uint8_t colour) {
    char text[24];
    formatDistanceText(text, sizeof text, km);
    drawText(x, y, text, 8, alignLeft, colour);
}
