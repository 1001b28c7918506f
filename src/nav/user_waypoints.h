// The pilot's own waypoints, "SDCARD\WAYPOINT.EWD": 48-byte records back to back in the order
// they were made, record i at 48 i. A trailing part of a record is not a record.
#pragma once
#include <cstdint>

#include "nav/waypoint_record.h"

constexpr const char* userWaypointPath = "SDCARD\\WAYPOINT.EWD";
constexpr const char* userWaypointScratchPath = "SDCARD\\TEMP.EWD";

extern uint32_t userWaypointCount;     // records of shown types in the open file
extern uint32_t userWaypointRecords;   // whole records in the open file, of any type

// Opens the user file, counts its records of shown types and adds each of them to the nearest
// list with its distance from the present position. A missing file counts none.
void openUserWaypoints();
void closeUserWaypoints();
// Reads the record at a byte offset of the open file; false when it cannot.
bool readUserRecord(int32_t fileOffset, WaypointRecord& record);
// Fills the page list with up to eleven records from that file index on, types as stored.
void loadUserWindow(int32_t first);
