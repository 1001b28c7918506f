// WAYPOINT SETUP (main menu, cell 1): NEW, EDIT, VIEW and DELETE WAYPOINT, the display types and
// the distance of the waypoint message alert.
#pragma once
#include "ui/kit/setup_toolkit.h"

extern const SetupPage waypointSetup;
void waypointSetupPage();
// Opens it as the main menu's cell does: NEW WAYPOINT highlighted, multiplier 1.
void openWaypointSetup();
