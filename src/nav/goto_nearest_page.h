// GOTO/NEAREST: the waypoints of both files nearest the present position, eleven a page; a push
// flies to the highlighted one. In the route editor's add mode (waypointPageMode 1) it picks a
// waypoint for the route instead.
#pragma once
#include "nav/waypoint_record.h"
#include "ui/kit/page.h"

// Opens both waypoint files, builds the nearest list and shows it from its first entry. The
// caller sets returnPage, where a go-to or EXIT leads.
void openGotoNearest();
void gotoNearestPage();

// What the GOTO/NEAREST and SEARCH pages share.
bool waypointRouteMode();     // the route editor's add mode
void leaveWaypointPages();    // EXIT: close both files, back to returnPage (route mode: the main screen)
// A push on a row: route mode hands the record to the route editor, otherwise a go-to starts;
// both files are closed.
void chooseWaypoint(const WaypointRecord& row);

// Installed by the route pages: where BACK leads in route mode (ROUTE SETUP, at row 1), and what
// a waypoint picked for the route is given to. Until then BACK goes to returnPage and a pick
// only closes the files.
extern PageHandler routeSetupReturn;
extern void (*routeWaypointPicked)(const WaypointRecord& record);
