// ROUTE SETUP (main menu, cell 2): NEW ROUTE, ADD/INSERT WAYPOINT TO ROUTE, REMOVE WAYPOINT FROM
// ROUTE, VIEW ROUTE, EDIT ROUTE NAME and DELETE ROUTE. Each row but NEW opens the route list for
// its operation (waypointPageMode = the row).
#pragma once
#include "ui/kit/setup_toolkit.h"

extern const SetupPage routeSetup;
void routeSetupPage();
// Opens it as the main menu's cell does: NEW ROUTE highlighted.
void openRouteSetup();
// Back on ROUTE SETUP with a row highlighted (the operation that came back), no edit mode.
void backToRouteSetup(uint8_t row);
