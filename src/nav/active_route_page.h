// ACTIVE ROUTE: the route flown, seven waypoints a page with the leg distances; a push flies to
// the highlighted waypoint, CANCEL ends the route and its leg.
#pragma once

// Soft key 3 of the main screen (with the card in): ACTIVE ROUTE while a route is flown, else the
// list of routes to START.
void openRoutes();
// The active route from its first waypoint.
void openActiveRoute();
void activeRoutePage();
