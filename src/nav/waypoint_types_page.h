// WAYPOINT TYPE: which kinds of waypoint the nearest list, the search and the waypoint list show.
#pragma once
#include "ui/kit/setup_toolkit.h"

extern const SetupPage waypointTypes;
void waypointTypesPage();
void openWaypointTypes();
