// The route pages' card messages beside FILE ERROR: NO WAYPOINTS IN ROUTE (VIEW or REMOVE of an
// empty route, START of one) and NO ROUTES ON SD CARD (no route file, or a card folder that cannot
// be read). Any key goes back to returnPage with the row of the route operation highlighted.
#pragma once
#include "ui/kit/page.h"

void noWaypointsPage();
void noRoutesPage();
void showNoWaypoints(PageHandler returnTo);
void showNoRoutes(PageHandler returnTo);
