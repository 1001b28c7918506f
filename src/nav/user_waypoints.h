// The pilot's own waypoints, "SDCARD\WAYPOINT.EWD": 48-byte records back to back in the order
// they were made, record i at 48 i. A trailing part of a record is not a record.
//
// Every change rewrites the file through the scratch file "SDCARD\TEMP.EWD" and renames it over
// the old one only once it is complete and on the card, so that a full card, a failed write or an
// interruption never costs a waypoint: on any failure the scratch file goes and the old file
// stays byte for byte.
#pragma once
#include <cstdint>

#include "nav/nearest_list.h"
#include "nav/waypoint_record.h"
#include "platform/card_files.h"

constexpr const char* userWaypointPath = "SDCARD\\WAYPOINT.EWD";
constexpr const char* userWaypointScratchPath = "SDCARD\\TEMP.EWD";

extern uint32_t userWaypointCount;     // records of shown types in the open file
extern uint32_t userWaypointRecords;   // whole records in the open file, of any type
extern int32_t userWindowIndex[pageListRows];  // file index of each page-list row loadUserWindow filled

// Opens the user file, counts its records of shown types and adds each of them to the nearest
// list with its distance from the present position. A missing file counts none.
void openUserWaypoints();
void closeUserWaypoints();
// Reads the record at a byte offset of the open file; false when it cannot.
bool readUserRecord(int32_t fileOffset, WaypointRecord& record);
// Fills the page list with up to eleven records of shown types, from the first-th of them on,
// types as stored, and userWindowIndex with the file index of each: the waypoint list's window.
void loadUserWindow(int32_t first);

// Puts in order what an interrupted change may have left, before the file is opened: a scratch
// file beside a missing user file is the complete new copy (the old file goes only once the copy
// is closed) and is renamed into place; beside the user file it is a copy never finished and is
// removed. Only a plain file counts: a folder of either name is left alone.
void recoverUserWaypointFile();
// Writes one record over the record at fileIndex, which must be below the file's whole records,
// or, with fileIndex -1, after the last whole record (over a partial one, which would misalign
// every later record). The file is made when it is missing. ok, or why nothing changed.
CardResult writeUserRecord(const WaypointRecord& record, int32_t fileIndex);
// The editor's waypoint: over the record EDIT loaded, else (NEW, MARK) after the last.
CardResult saveUserWaypoint();
// Removes the record at fileIndex; an index beyond the whole records changes nothing (notFound).
CardResult deleteUserWaypoint(int32_t fileIndex);
