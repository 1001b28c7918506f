// A route's waypoints, eleven a page, with the leg distances: VIEW ROUTE (and its total), REMOVE
// (a push removes the highlighted waypoint) and ADD/INSERT (a push puts the chosen waypoint after
// the highlighted one).
#pragma once
#include "nav/waypoint_record.h"

// The loaded route from its first record.
void openRoutePosition();
void routePositionPage();
// What GOTO/NEAREST and SEARCH hand a waypoint picked for the route to: the route's position page,
// or, for an empty route, the waypoint written as its first.
void addRouteWaypoint(const WaypointRecord& record);
