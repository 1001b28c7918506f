/*
 * Describes WAYPOINT TYPE for the setup toolkit: four HIDE/SHOW rows over the unitSettings fields
 * that waypointTypeShown reads, with saveSettings given as the change hook.
 */
#include "nav/waypoint_types_page.h"

#include "nav/waypoint_setup_page.h"
#include "records/persistence.h"
#include "records/records.h"

// All four rows share these two value names.
static const char* const hideShow[] = {"HIDE", "SHOW"};

static const SetupRow typeRows[] = {
    {.label = "AIRPORTS: ", .kind = rowOnOff, .field = SETUP_FIELD(unitSettings, showAirports), .names = hideShow},
    {.label = "WAYPOINTS: ", .kind = rowOnOff, .field = SETUP_FIELD(unitSettings, showWaypoints), .names = hideShow},
    {.label = "HELIPORT: ", .kind = rowOnOff, .field = SETUP_FIELD(unitSettings, showHeliports), .names = hideShow},
    {.label = "SEAPLANE BASE: ", .kind = rowOnOff, .field = SETUP_FIELD(unitSettings, showSeaplaneBases), .names = hideShow},
};

// The parent is waypointSetupPage. Its table puts WAYPOINT DISPLAY TYPES at index 4, which is the
// value given as parentRow.
const SetupPage waypointTypes = {.title = "WAYPOINT SETUP", .subtitle = "WAYPOINT TYPE", .rows = typeRows,
                                 .parent = waypointSetupPage, .parentRow = 4, .changed = saveSettings,
                                 .rowCount = setupRowCount(typeRows), .name = "waypointTypesPage",
                                 .handler = waypointTypesPage, .open = openWaypointTypes,
                                 .reached = "WAYPOINT SETUP, WAYPOINT DISPLAY TYPES"};

void waypointTypesPage() { runSetupPage(waypointTypes); }
void openWaypointTypes() { openSetupPage(waypointTypesPage); }
