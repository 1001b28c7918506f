/*
 * Builds one setup page that serves all four analog input slots. Its row table stays empty until
 * composeAnalogSetupPages fills it once from the mode rows defined here and from the pressure,
 * temperature, current and generic row groups. Each row's shown test then decides, from analogSlot
 * and the slot's state, whether that row appears. Each time the page is handled, analogInputPage
 * makes sure the rows are composed and claims the row groups for the slot. It also sets the
 * subtitle and the step set from the slot and its mode, then runs the page. openAnalogInputSetup
 * selects a slot before the page opens.
 */
#include "ems/analog_input_setup.h"

#include "ems/analog_inputs.h"
#include "ems/analog_row_groups.h"
#include "ems/current_setup.h"
#include "ems/fuel_pressure_setup.h"
#include "records/persistence.h"

static const char* const inputModes[] = {"OFF", "PRESSURE", "TEMPERATURE", "CURRENT", "GENERIC"};

// A slot's mode row shows only when that slot is selected and slotTakenByNtc() is false; otherwise
// the info row at the end of modeRows shows instead.
static bool onSlot(uint8_t slot) { return analogSlot == slot && !slotTakenByNtc(); }
static bool oilTemperatureRow() { return onSlot(0); }
static bool oilPressureRow() { return onSlot(1); }
// AUX 1 also hides its mode row while coolantPage() is true, so the COOLANT TEMP page has no mode
// row.
static bool aux1Row() { return onSlot(2) && !coolantPage(); }
static bool aux2Row() { return onSlot(3); }

// The slot's mode row (none on COOLANT TEMP), or the one line of a slot the CHT probes use.
static const SetupRow modeRows[] = {
    {.label = "OIL TEMPERATURE DISPLAY: ", .kind = rowOnOff, .field = SETUP_FIELD(unitSettings, oilTempInputMode),
     .max = inputTemperature, .shown = oilTemperatureRow, .doc = "OFF/ON: mode OFF or TEMPERATURE (ON for any mode)",
     .when = "slot 0"},
    {.label = "OIL PRESSURE DISPLAY: ", .kind = rowOnOff, .field = SETUP_FIELD(unitSettings, oilPressInputMode),
     .max = inputPressure, .shown = oilPressureRow, .doc = "OFF/ON: mode OFF or PRESSURE (ON for any mode)",
     .when = "slot 1"},
    {.label = "MODE: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, aux1InputMode), .max = 4,
     .names = inputModes, .shown = aux1Row, .when = "slot 2, not COOLANT TEMP"},
    {.label = "MODE: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, aux2InputMode), .max = 4,
     .names = inputModes, .shown = aux2Row, .when = "slot 3"},
    {.label = "MODE: CHT NTC", .kind = rowInfo, .shown = slotTakenByNtc, .doc = "nothing to edit",
     .when = "slot 2 or 3 while the CHT probe is NTC"},
};

// The capacity of analogRows is the total of every group, which is the limit passed to each
// appendSetupRows call.
constexpr uint8_t analogRowCount = setupRowCount(modeRows) + pressureRowGroupSize + temperatureRowGroupSize +
                                   currentRowGroupSize + genericRowGroupSize;
// Empty until composeAnalogSetupPages fills it.
static SetupRow analogRows[analogRowCount];

// The parent menu row is slot + 6, so slots 0 to 3 return to menu cells 6 to 9.
static uint8_t backRow() { return (uint8_t)(analogSlot + 6); }

// The subtitle and steps given here are overwritten by analogInputPage on every pass.
SetupPage analogInputSetup = {
    .title = "EMS SETUP",
    .subtitle = "OIL TEMPERATURE SETUP, OIL PRESSURE SETUP, ANALOG AUX 1 (COOLANT TEMP), ANALOG AUX 2",
    .rows = analogRows,
    .parentSlot = &emsSetupMenuHandler,
    .changed = saveSettings,
    .rowCount = analogRowCount,
    .steps = &analogSteps2,
    .parentRowOf = backRow,
    .name = "analogInputPage",
    .handler = analogInputPage,
    .open = openAnalogInputPage,
    .reached = "EMS setup menu, cells 6-9 (slot 0-3); a script sets analogSlot, then opens it",
    .doc = "the mode row, then the rows of the slot's mode; key 3 steps X1, X10 (X1, X10, X100 in GENERIC mode)",
};

void composeAnalogSetupPages() {
    // The flag lets composing happen only once, so the rows are never appended twice.
    static bool composed = false;
    if (composed) return;
    composed = true;
    // Each call returns the next free index, which the following call starts from. Rows therefore
    // appear in this order: mode rows, then pressure, temperature, current and generic rows.
    uint8_t n = appendSetupRows(analogRows, 0, analogRowCount, modeRows, setupRowCount(modeRows));
    n = appendSetupRows(analogRows, n, analogRowCount, pressureRowGroup, pressureRowGroupSize);
    n = appendSetupRows(analogRows, n, analogRowCount, temperatureRowGroup, temperatureRowGroupSize);
    n = appendSetupRows(analogRows, n, analogRowCount, currentRowGroup, currentRowGroupSize);
    appendSetupRows(analogRows, n, analogRowCount, genericRowGroup, genericRowGroupSize);
    composeCurrentSetup();
    composeFuelPressureSetup();
}

// The default branch covers slot 3 and any larger value.
static const char* slotTitle() {
    switch (analogSlot) {
    case 0: return "OIL TEMPERATURE SETUP";
    case 1: return "OIL PRESSURE SETUP";
    case 2: return coolantPage() ? "COOLANT TEMP" : "ANALOG AUX 1";
    default: return "ANALOG AUX 2";
    }
}

void analogInputPage() {
    composeAnalogSetupPages();
    analogRowsOwner = groupsOnSlot;
    // An analogSlot of analogSlots or more is passed through selectAnalogSlot before the page uses
    // it.
    if (analogSlot >= analogSlots) selectAnalogSlot(analogSlot);
    if (!slotTakenByNtc() && slotMode() == inputPressure) resetForeignSender();
    analogInputSetup.subtitle = slotTitle();
    // GENERIC mode gets the three-step multiplier set; every other mode gets the two-step set.
    analogInputSetup.steps = slotMode() == inputGeneric ? &analogSteps3 : &analogSteps2;
    runSetupPage(analogInputSetup);
}

// Composing must come before selecting the slot and claiming the row groups, so that the rows
// exist when the page opens.
void openAnalogInputSetup(uint8_t slot) {
    composeAnalogSetupPages();
    selectAnalogSlot(slot);
    analogRowsOwner = groupsOnSlot;
    openSetupPage(analogInputPage);
}

void openAnalogInputPage() { openAnalogInputSetup(analogSlot); }
