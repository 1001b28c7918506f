/*
 * Builds ROUTE SETUP as a table of rows run by the setup toolkit. Each row except NEW ROUTE calls
 * openRouteList with its own waypointPageMode value, and the list uses that mode to decide what a
 * push does. The page's leave hook resets the mode to none. routeSetupPage runs the page whenever
 * it is the current page, openRouteSetup opens it through openSetupPage, and backToRouteSetup lets
 * a finished operation come back here with its own row highlighted.
 */
#include "nav/route_setup_page.h"

#include "nav/route_list_page.h"
#include "nav/route_name_page.h"

// These openers differ only in the mode they pass to openRouteList.
static void openAddInsert() { openRouteList(waypointModeAddInsert); }
static void openRemove() { openRouteList(waypointModeRemove); }
static void openView() { openRouteList(waypointModeView); }
static void openEditName() { openRouteList(waypointModeEditName); }
static void openDelete() { openRouteList(waypointModeDelete); }

// Leaving ROUTE SETUP ends any route operation left unfinished.
static void endOperation() { waypointPageMode = waypointModeNone; }

// Every row is an action: a push calls its .action.
static const SetupRow routeRows[] = {
    {.label = "NEW ROUTE", .kind = rowAction, .action = openNewRoute,
     .doc = "push: the name editor on ROUTE000; SAVE makes the empty route SDCARD\\NAME.ERT (a route of that name "
            "stays as it is)"},
    {.label = "ADD/INSERT WAYPOINT TO ROUTE", .kind = rowAction, .action = openAddInsert,
     .doc = "push: the route list; then a waypoint of GOTO/NEAREST or SEARCH, then the waypoint it follows (the "
            "first of an empty route goes in at once)"},
    {.label = "REMOVE WAYPOINT FROM ROUTE", .kind = rowAction, .action = openRemove,
     .doc = "push: the route list; then the waypoint to remove"},
    {.label = "VIEW ROUTE", .kind = rowAction, .action = openView,
     .doc = "push: the route list; then the route's waypoints, leg distances and total"},
    {.label = "EDIT ROUTE NAME", .kind = rowAction, .action = openEditName,
     .doc = "push: the route list; then the name editor on the route's name (a name another route holds is FILE ERROR)"},
    {.label = "DELETE ROUTE", .kind = rowAction, .action = openDelete,
     .doc = "push: the route list; a push there deletes the highlighted route"},
};

// parentRow 2 is the main-menu cell this page is reached from. Because leave runs endOperation, a
// mode left by an abandoned operation cannot carry into the next one. rowCount is derived from the
// array, so adding a row needs no separate count.
const SetupPage routeSetup = {.title = "", .subtitle = "ROUTE SETUP", .rows = routeRows, .parentRow = 2,
                              .leave = endOperation, .rowCount = setupRowCount(routeRows), .name = "routeSetupPage",
                              .handler = routeSetupPage, .open = openRouteSetup, .reached = "main menu, cell 2",
                              .doc = "changes of a route are written to SDCARD\\TEMP.ERT and renamed over the route "
                                     "only when complete; FILE ERROR leaves the route as it was"};

void routeSetupPage() { runSetupPage(routeSetup); }
void openRouteSetup() { openSetupPage(routeSetupPage); }

// Sets currentPage directly instead of going through openSetupPage, so the given row stays
// highlighted instead of NEW ROUTE. editMode is cleared so no row is left being edited.
void backToRouteSetup(uint8_t row) {
    selectedRow = row;
    editMode = 0;
    currentPage = routeSetupPage;
}
