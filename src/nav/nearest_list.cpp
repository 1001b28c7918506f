/*
 * Keeps the nearest list as three parallel arrays sorted by distance, and copies a window of it
 * into the page list. insertNearest places each entry after any of equal distance.
 * loadNearestWindow reads each windowed entry's record again from the file its source names.
 * windowStart gives the first index so that the selected entry shows in the bottom row.
 */
#include "nav/nearest_list.h"

#include <cstring>

#include "nav/nav_database.h"
#include "nav/user_waypoints.h"

uint32_t nearestDistanceKm[nearestCapacity];
int32_t nearestFileOffset[nearestCapacity];
uint8_t nearestSource[nearestCapacity];
uint8_t nearestCount;

WaypointRecord pageList[pageListRows];
uint8_t pageListCount;

void clearNearestList() { nearestCount = 0; }

void boundNearestCounts() {
    if (nearestCount > nearestCapacity) nearestCount = nearestCapacity;
    if (pageListCount > pageListRows) pageListCount = pageListRows;
}

void insertNearest(uint32_t distanceKm, int32_t fileOffset, uint8_t source) {
    boundNearestCounts();
    // A full list keeps its place for anything nearer than its last entry only.
    if (nearestCount == nearestCapacity && distanceKm >= nearestDistanceKm[nearestCapacity - 1]) return;
    int32_t at = 0;
    while (at < nearestCount && nearestDistanceKm[at] <= distanceKm) at++;
    if (at >= nearestCapacity) return;
    // When the list is full, the shift overwrites the last entry: inserting at 40 moves 40..98 to
    // 41..99, and the entry at index 99 is lost.
    int32_t last = nearestCount < nearestCapacity ? nearestCount : nearestCapacity - 1;
    for (int32_t i = last; i > at; i--) {
        nearestDistanceKm[i] = nearestDistanceKm[i - 1];
        nearestFileOffset[i] = nearestFileOffset[i - 1];
        nearestSource[i] = nearestSource[i - 1];
    }
    nearestDistanceKm[at] = distanceKm;
    nearestFileOffset[at] = fileOffset;
    nearestSource[at] = source;
    if (nearestCount < nearestCapacity) nearestCount++;
}

void loadNearestWindow(int32_t first) {
    boundNearestCounts();
    pageListCount = 0;
    if (first < 0) first = 0;
    for (int32_t i = first; i < nearestCount && pageListCount < pageListRows; i++) {
        WaypointRecord& row = pageList[pageListCount++];
        bool read = nearestSource[i] == sourceDatabase ? readNavRecord(nearestFileOffset[i], row)
                                                       : readUserRecord(nearestFileOffset[i], row);
        if (read) {
            row.type = nearestSource[i];
        } else {
            // The file changed or went away since the list was made: a blank row nobody can fly to.
            std::memset(&row, 0, sizeof row);
            row.type = sourceUnreadable;
        }
    }
}

// Selected 15 gives 5, so rows 5..15 show; selected 3 gives 0.
uint8_t windowStart(int32_t selected) { return selected > pageListRows - 1 ? (uint8_t)(selected - (pageListRows - 1)) : 0; }
