// The list of the pilot's own waypoints for EDIT, VIEW and DELETE: the records of shown types,
// eleven a page, each with its distance from the present position. A push edits, shows or
// deletes the highlighted one, found by its own place in the file.
#pragma once
#include <cstdint>

extern uint8_t wptListMode;    // wptModeEdit, wptModeView or wptModeDelete
extern int32_t wptListEntry;   // the highlighted waypoint, 0 .. userWaypointCount - 1
extern int32_t wptListTop;     // the first waypoint of the window: max(0, wptListEntry - 10)

// WAYPOINT SETUP's EDIT, VIEW and DELETE WAYPOINT: opens the user file and, when it holds
// waypoints of shown types, the list at its first entry; otherwise nothing happens. Without a
// card the card notice, back to WAYPOINT SETUP.
void openWaypointList(uint8_t mode);
void waypointListPage();
