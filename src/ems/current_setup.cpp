/*
 * Builds CURRENT SETUP from one CURRENT DISPLAY row followed by the shared current row group,
 * copied into currentRows, and runs it with analogRowsOwner marking the main current page as the
 * groups' owner.
 */
#include "ems/current_setup.h"

#include "ems/analog_input_setup.h"
#include "ems/analog_row_groups.h"
#include "records/persistence.h"

static const SetupRow headRows[] = {
    {.label = "CURRENT DISPLAY: ", .kind = rowOnOff, .field = SETUP_FIELD(unitSettings, currentDisplay)},
};

// The row array holds the header rows and the whole group.
constexpr uint8_t currentRowCount = setupRowCount(headRows) + currentRowGroupSize;
static SetupRow currentRows[currentRowCount];

void composeCurrentSetup() {
    // n is the index after the header rows, where the group starts.
    uint8_t n = appendSetupRows(currentRows, 0, currentRowCount, headRows, setupRowCount(headRows));
    appendSetupRows(currentRows, n, currentRowCount, currentRowGroup, currentRowGroupSize);
}

const SetupPage currentSetup = {
    .title = "EMS SETUP",
    .subtitle = "CURRENT SETUP",
    .rows = currentRows,
    .parentSlot = &emsSetupMenuHandler,
    .parentRow = 10,
    .changed = saveSettings,
    .rowCount = currentRowCount,
    .steps = &analogSteps3,
    .name = "currentSetupPage",
    .handler = currentSetupPage,
    .open = openCurrentSetup,
    .reached = "EMS setup menu, cell 10",
};

void currentSetupPage() {
    composeAnalogSetupPages();
    // Set before runSetupPage so the group's row conditions read this page as their owner.
    analogRowsOwner = groupsOnMainCurrent;
    runSetupPage(currentSetup);
}

void openCurrentSetup() {
    composeAnalogSetupPages();
    // Only the open path points the current reference at the main current.
    selectMainCurrent();
    analogRowsOwner = groupsOnMainCurrent;
    openSetupPage(currentSetupPage);
}
