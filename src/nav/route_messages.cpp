#include "nav/route_messages.h"

#include "ui/kit/file_error_page.h"

// Back on ROUTE SETUP at the operation's row; START ends on the main screen, its mode done.
static void leaveToOperation() {
    selectedRow = waypointPageMode;
    if (waypointPageMode == waypointModeStart) waypointPageMode = waypointModeNone;
}

static const CardMessage noWaypoints = {
    .lines = {"NO WAYPOINTS", "IN ROUTE"}, .x = 280, .y = {105, 145}, .leave = leaveToOperation};
static const CardMessage noRoutes = {
    .lines = {"NO ROUTES", "ON SD CARD"}, .x = 280, .y = {105, 145}, .leave = leaveToOperation};

void noWaypointsPage() { runCardMessage(noWaypoints); }
void noRoutesPage() { runCardMessage(noRoutes); }

void showNoWaypoints(PageHandler returnTo) {
    returnPage = returnTo;
    currentPage = noWaypointsPage;
}

void showNoRoutes(PageHandler returnTo) {
    returnPage = returnTo;
    currentPage = noRoutesPage;
}
