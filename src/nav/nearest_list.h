// The nearest list (the waypoints of both files, nearest first) and the page list buffer, the
// eleven records a waypoint page shows.
#pragma once
#include <cstdint>

#include "nav/waypoint_record.h"

constexpr int32_t nearestCapacity = 100;
constexpr int32_t pageListRows = 11;

// Where an entry's record lives; a page-list copy holds it in its type byte (shown as W or N).
enum : uint8_t {
    sourceUser = 0,         // the user waypoint file
    sourceDatabase = 1,     // the navigation database
    sourceUnreadable = 0xFF,  // a page-list row whose record could not be read again: not selectable
};

// The list, one array per column, kept in increasing distance.
extern uint32_t nearestDistanceKm[nearestCapacity];  // whole km from the position when it was made
extern int32_t nearestFileOffset[nearestCapacity];   // byte offset of the record in its file
extern uint8_t nearestSource[nearestCapacity];       // sourceUser or sourceDatabase
extern uint8_t nearestCount;                         // entries in use, 0..100

extern WaypointRecord pageList[pageListRows];  // records a page shows, row 0 on top
extern uint8_t pageListCount;                  // rows filled

void clearNearestList();
// Keeps nearestCount and pageListCount within their arrays, whatever set them.
void boundNearestCounts();
// Sorted insertion: after every entry at the same distance; an entry that would be the 101st, or
// one pushed past the 100th place, is dropped.
void insertNearest(uint32_t distanceKm, int32_t fileOffset, uint8_t source);
// Fills the page list with up to eleven entries from index first on, each read again from its
// file, its type byte replaced by its source.
void loadNearestWindow(int32_t first);
// The first entry of the eleven-row window that shows the selected entry: max(0, selected - 10).
uint8_t windowStart(int32_t selected);
