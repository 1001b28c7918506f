/*
 * Describes the OAT SETUP page as a table of rows run by the setup toolkit. The temperature rows
 * take their range and unit suffix from oatUnit, and every row after the first is shown only while
 * the OAT display is on. The calibration row edits calibration.oatCalOffset and saves it on each
 * change and again on leaving; the other rows save the settings on change.
 */
#include "ems/oat_setup.h"

#include <cstdio>

#include "airdata/airdata.h"
#include "airdata/oat_text.h"
#include "records/persistence.h"
#include "records/records.h"

// Indexed by oatUnit, 0 for C and 1 for F.
static const char* const temperatureUnits[] = {"\xB0" "C", "\xB0" "F"};

static bool oatOn() { return unitSettings.oatDisplay != 0; }

// The temperatures are kept in the OAT unit: -50..150 degrees C or -58..302 degrees F (a unit
// past its names reads as C, as the OAT readout does).
static SetupRange oatRange() { return unitSettings.oatUnit == 1 ? SetupRange{-58, 302} : SetupRange{-50, 150}; }

static void calibrationText(char* out, size_t size) {
    // %+d always shows a sign, for example "+3 21" and C. The live value is oatCelsius whatever
    // the chosen unit.
    std::snprintf(out, size, "%+d %d\xB0" "C", (int)calibration.oatCalOffset, (int)oatCelsius);
}

// suffixOf adds the unit label after each temperature value.
#define OAT_ROW(text, name)                                                                                     \
    {.label = text, .kind = rowNumber, .field = SETUP_FIELD(unitSettings, name), .shown = oatOn, .range = oatRange, \
     .suffixOf = oatUnitLabel, .doc = "-50..150 \xB0" "C or -58..302 \xB0" "F, wraps, step by the multiplier",   \
     .when = "OAT DISPLAY ON"}

static const SetupRow oatRows[] = {
    {.label = "OAT DISPLAY: ", .kind = rowOnOff, .field = SETUP_FIELD(unitSettings, oatDisplay)},
    {.label = "OAT TEMPERATURE UNIT: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, oatUnit), .max = 1,
     .names = temperatureUnits, .shown = oatOn, .when = "OAT DISPLAY ON"},
    OAT_ROW("DISPLAY MAX: ", oatDisplayMax),
    OAT_ROW("DISPLAY MIN: ", oatDisplayMin),
    {.label = "HIGH ALARM: ", .kind = rowOnOff, .field = SETUP_FIELD(unitSettings, oatHighAlarmOn), .shown = oatOn,
     .when = "OAT DISPLAY ON"},
    OAT_ROW("HIGH ALARM: ", oatHighAlarm),
    {.label = "LOW ALARM: ", .kind = rowOnOff, .field = SETUP_FIELD(unitSettings, oatLowAlarmOn), .shown = oatOn,
     .when = "OAT DISPLAY ON"},
    OAT_ROW("LOW ALARM: ", oatLowAlarm),
    {.label = "OAT CALIBRATION FACTOR: ", .kind = rowNumber, .field = SETUP_FIELD(calibration, oatCalOffset),
     .min = -20, .max = 20, .step = 1, .format = calibrationText, .end = endStop, .shown = oatOn,
     .changed = saveCalibration, .doc = "-20..20 \xB0" "C, stops, step 1; shown with the OAT in \xB0" "C",
     .when = "OAT DISPLAY ON"},
};

#undef OAT_ROW

// There is no fixup here, unlike MAP SETUP, because both multipliers are valid in either unit.
static const StepPolicy oatSteps = {.cycle = {1, 10}, .labels = {"X1", "X10"}};

// The page hangs under the EFIS setup menu at row 4, not the EMS menu.
const SetupPage oatSetup = {
    .title = "EFIS SETUP",
    .subtitle = "OAT SETUP",
    .rows = oatRows,
    .parentSlot = &efisSetupMenuHandler,
    .parentRow = 4,
    .changed = saveSettings,
    .leave = saveCalibration,
    .rowCount = setupRowCount(oatRows),
    .steps = &oatSteps,
    .name = "oatSetupPage",
    .handler = oatSetupPage,
    .open = openOatSetup,
    .reached = "EFIS setup menu, cell 4",
};

// The page always runs with one step policy, since the unit does not change it.
void oatSetupPage() { runSetupPage(oatSetup); }

void openOatSetup() { openSetupPage(oatSetupPage); }
