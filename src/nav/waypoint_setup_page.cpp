/*
 * Describes WAYPOINT SETUP as a table for the setup toolkit. Four rows open the editor or the
 * waypoint list in one of its three modes, one row opens WAYPOINT TYPE, and one row sets the alert
 * distance. runSetupPage does the drawing and key handling from waypointSetup, and saveSettings is
 * given as its change hook.
 */
#include "nav/waypoint_setup_page.h"

#include "nav/waypoint_edit_page.h"
#include "nav/waypoint_list_page.h"
#include "nav/waypoint_types_page.h"
#include "records/persistence.h"
#include "records/records.h"
#include "records/setting_choices.h"

// Row actions take no argument, so each list mode gets its own wrapper.
static void openEditList() { openWaypointList(wptModeEdit); }
static void openViewList() { openWaypointList(wptModeView); }
static void openDeleteList() { openWaypointList(wptModeDelete); }

static const SetupRow setupRows[] = {
    {.label = "NEW WAYPOINT", .kind = rowAction, .action = openNewWaypoint,
     .doc = "push: the editor with a waypoint WPT at the present position"},
    {.label = "EDIT WAYPOINT", .kind = rowAction, .action = openEditList,
     .doc = "push: the list of your waypoints; a push there edits one (nothing without waypoints)"},
    {.label = "VIEW WAYPOINT", .kind = rowAction, .action = openViewList,
     .doc = "push: the list; a push there shows one"},
    {.label = "DELETE WAYPOINT", .kind = rowAction, .action = openDeleteList,
     .doc = "push: the list; a push there deletes the highlighted waypoint"},
    {.label = "WAYPOINT DISPLAY TYPES", .kind = rowAction, .action = openWaypointTypes,
     .doc = "push: WAYPOINT TYPE"},
    {.label = "WAYPOINT MESSAGE ALERT: ", .kind = rowNumber, .field = SETUP_FIELD(unitSettings, waypointAlertDistance),
     .min = 1, .max = 100, .suffixOf = distanceUnitLabel},
};

// The alert distance steps by 1 or by 10, shown as X1 and X10.
static const StepPolicy alertSteps = {.cycle = {1, 10}, .labels = {"X1", "X10"}};

// rowCount is computed from setupRows, so a row added to the table needs no count kept by hand.
// parentRow 1 agrees with reached, "main menu, cell 1".
const SetupPage waypointSetup = {.title = "", .subtitle = "WAYPOINT SETUP", .rows = setupRows, .parentRow = 1,
                                 .changed = saveSettings, .rowCount = setupRowCount(setupRows), .steps = &alertSteps,
                                 .name = "waypointSetupPage", .handler = waypointSetupPage, .open = openWaypointSetup,
                                 .reached = "main menu, cell 1"};

void waypointSetupPage() { runSetupPage(waypointSetup); }
void openWaypointSetup() { openSetupPage(waypointSetupPage); }
