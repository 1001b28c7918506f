// The route files on the card, eight a page, for the operation in waypointPageMode: ADD/INSERT,
// REMOVE, VIEW, EDIT ROUTE NAME, DELETE (from ROUTE SETUP) or START (soft key 3 of the main screen).
#pragma once
#include <cstdint>

// From a ROUTE SETUP row: the card notice without a card, else the operation's list.
void openRouteList(uint8_t mode);
// Counts the route files: NO ROUTES when there are none (or the card folder cannot be read),
// else the list from its first route.
void scanRoutes();
void routeListPage();
