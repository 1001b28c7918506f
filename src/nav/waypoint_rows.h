// A row of a waypoint list as the GOTO/NEAREST, SEARCH and route pages draw it: the source
// ("W" user, "N" database), the short name at x 30, the long name at x 100, all in font 8.
#pragma once
#include <cstddef>
#include <cstdint>

#include "nav/waypoint_record.h"

// y is the row's top. showSource draws the W or N from the copy's type byte.
void drawWaypointRow(int16_t y, const WaypointRecord& record, bool showSource, uint8_t colour);
// Whole km in the distance unit and its label ("12 nm") at (x, y), font 8, left; "---" for
// UINT32_MAX (no position).
void drawDistanceText(int16_t x, int16_t y, uint32_t km, uint8_t colour);
// The same text.
void formatDistanceText(char* text, size_t size, uint32_t km);
