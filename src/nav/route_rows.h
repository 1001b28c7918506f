// The records of a route as VIEW, REMOVE, ADD/INSERT and ACTIVE ROUTE show them: a window of the
// page list from routeWindowTop, the highlighted record (routeEntry) red, and between each row and
// the one above it the leg distance from the record above.
#pragma once
#include <cstdint>

// rows: records a page shows at once (11 or 7); top: the first row's top.
void drawRouteRows(int16_t top, int32_t rows);
// Keeps routeEntry within the route and the window on it, reading the window again when it moved.
void showRouteEntry(int32_t rows);
// Keys 4 and 5 (a page of rows down or up), 7 and 8 (the next or previous record, no wrap):
// routeEntry moves and the window follows from the last row on. False for any other key.
bool routeEntryKey(uint8_t key, int32_t rows);
// The scroll bar over the route, at routeEntry.
void drawRouteScrollBar();
