/*
 * Builds and runs the FUEL PRESSURE SETUP page. composeFuelPressureSetup fills fuelPressureRows
 * with the display on/off row followed by the shared pressure row group. The page handler
 * recomposes the analog setup pages, marks the shared analog rows as owned by the fuel pressure
 * and runs the page. The open functions also select the fuel pressure input and set where BACK
 * returns.
 */
#include "ems/fuel_pressure_setup.h"

#include "ems/analog_input_setup.h"
#include "ems/analog_row_groups.h"
#include "ems/fuel_setup.h"
#include "records/persistence.h"

static const SetupRow headRows[] = {
    {.label = "FUEL PRESSURE DISPLAY: ", .kind = rowOnOff, .field = SETUP_FIELD(unitSettings, fuelPressureDisplay)},
};

// Sized exactly for the head row plus the pressure group, so the two appends in
// composeFuelPressureSetup fill the array with nothing left over.
constexpr uint8_t fuelPressureRowCount = setupRowCount(headRows) + pressureRowGroupSize;
static SetupRow fuelPressureRows[fuelPressureRowCount];

void composeFuelPressureSetup() {
    uint8_t n = appendSetupRows(fuelPressureRows, 0, fuelPressureRowCount, headRows, setupRowCount(headRows));
    appendSetupRows(fuelPressureRows, n, fuelPressureRowCount, pressureRowGroup, pressureRowGroupSize);
}

SetupPage fuelPressureSetup = {
    .title = "EMS SETUP",
    .subtitle = "FUEL PRESSURE SETUP",
    .rows = fuelPressureRows,
    .parentSlot = &emsSetupMenuHandler,
    .parentRow = 4,
    .changed = saveSettings,
    .rowCount = fuelPressureRowCount,
    .steps = &analogSteps2,
    .name = "fuelPressureSetupPage",
    .handler = fuelPressureSetupPage,
    .open = openFuelPressureSetup,
    .reached = "FUEL SETUP, FUEL PRESSURE SETUP; BACK returns to that row",
};

void fuelPressureSetupPage() {
    composeAnalogSetupPages();
    analogRowsOwner = groupsOnFuelPressure;
    if (unitSettings.fuelPressureDisplay == 1) resetForeignSender();
    runSetupPage(fuelPressureSetup);
}

void openFuelPressureSetupFrom(PageHandler parent, uint8_t parentRow) {
    composeAnalogSetupPages();
    selectFuelPressure();
    analogRowsOwner = groupsOnFuelPressure;
    // BACK follows whichever page and row opened this page, overriding the defaults in
    // fuelPressureSetup.
    fuelPressureSetup.parent = parent;
    fuelPressureSetup.parentRow = parentRow;
    openSetupPage(fuelPressureSetupPage);
}

void openFuelPressureSetup() {
    // Records the position of the fuel pressure action row in fuelSetupRow, so that BACK returns
    // to that row of FUEL SETUP.
    fuelSetupRow = setupRowPosition(fuelSetup, fuelPressureActionRow);
    openFuelPressureSetupFrom(fuelSetupPage, fuelSetupRow);
}
