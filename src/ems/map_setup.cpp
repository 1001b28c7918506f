/*
 * Describes the MAP SETUP page as a table of rows run by the setup toolkit. Each row names a field
 * of unitSettings or calibration, with how it is shown, limited and edited. The pressure rows
 * share one range and one format, both of which follow mapUnit. On each run the page is chosen
 * between two copies that differ only in their multiplier policy, so a change of unit switches the
 * key 3 steps on the next run. Settings are saved on change and the calibration on leaving.
 */
#include "ems/map_setup.h"

#include <cstdio>

#include "ems/arc_dials.h"
#include "ems/manifold_pressure.h"
#include "records/persistence.h"
#include "records/records.h"

// Indexed by mapUnit, 0 for millibars and 1 for inches.
static const char* const mapUnits[] = {"mb", "\"Hg"};
static const char* const filterNames[] = {"NONE", "FAST", "SLOW"};

// The stored pressures are numbers in the present unit: whole millibars, or tenths of an inch of
// mercury (a unit past its names reads as millibars, as the MAP dial does).
static bool inches() { return unitSettings.mapUnit == 1; }

static bool mapOn() { return unitSettings.mapDisplay != 0; }

static SetupRange pressureRange() { return inches() ? SetupRange{73, 738} : SetupRange{250, 2500}; }

static void pressureText(int16_t value, char* out, size_t size) {
    // Tenths are shown with one decimal; for example, 295 prints as 29.5 followed by the label
    // from mapUnitLabel.
    if (inches()) std::snprintf(out, size, "%.1f%s", value / 10.0, mapUnitLabel());
    else std::snprintf(out, size, "%d%s", (int)value, mapUnitLabel());
}

// Defines a formatter such as mapDisplayMaxText for each field, so that PRESSURE_ROW can find its
// format by pasting the field name.
#define PRESSURE_TEXT(name) \
    static void name##Text(char* out, size_t size) { pressureText(unitSettings.name, out, size); }
PRESSURE_TEXT(mapDisplayMax)
PRESSURE_TEXT(mapDisplayMin)
PRESSURE_TEXT(mapHighAlarm)
PRESSURE_TEXT(mapHighCaution)
PRESSURE_TEXT(mapLowCaution)
PRESSURE_TEXT(mapLowAlarm)
#undef PRESSURE_TEXT

static void calibrationText(char* out, size_t size) {
    // Shows the offset together with the live mapMb, so the effect of each step can be watched
    // while editing.
    std::snprintf(out, size, "%d (%dmB)", (int)calibration.mapCalOffset, (int)mapMb);
}

// Every pressure row takes its range and format from the present unit and is shown only while the
// MAP display is on.
#define PRESSURE_ROW(text, name)                                                                                  \
    {.label = text, .kind = rowNumber, .field = SETUP_FIELD(unitSettings, name), .format = name##Text,             \
     .shown = mapOn, .range = pressureRange,                                                                      \
     .doc = "250..2500 mb or 7.3..73.8 \"Hg (kept in tenths), wraps, step by the multiplier", .when = "MAP DISPLAY ON"}

// The rows appear in this order; each alarm has an on/off row followed by a limit row with the
// same label.
static const SetupRow mapRows[] = {
    {.label = "MAP DISPLAY: ", .kind = rowOnOff, .field = SETUP_FIELD(unitSettings, mapDisplay)},
    {.label = "MAP UNIT: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, mapUnit), .max = 1,
     .names = mapUnits, .shown = mapOn, .doc = "mb, \"Hg (the stored numbers stay as they are)",
     .when = "MAP DISPLAY ON"},
    PRESSURE_ROW("DISPLAY MAX: ", mapDisplayMax),
    PRESSURE_ROW("DISPLAY MIN: ", mapDisplayMin),
    {.label = "HIGH ALARM: ", .kind = rowOnOff, .field = SETUP_FIELD(unitSettings, mapHighAlarmOn), .shown = mapOn,
     .when = "MAP DISPLAY ON"},
    PRESSURE_ROW("HIGH ALARM: ", mapHighAlarm),
    PRESSURE_ROW("HIGH CAUTION: ", mapHighCaution),
    PRESSURE_ROW("LOW CAUTION: ", mapLowCaution),
    {.label = "LOW ALARM: ", .kind = rowOnOff, .field = SETUP_FIELD(unitSettings, mapLowAlarmOn), .shown = mapOn,
     .when = "MAP DISPLAY ON"},
    PRESSURE_ROW("LOW ALARM: ", mapLowAlarm),
    {.label = "FILTER: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, mapFilter), .max = 2,
     .names = filterNames, .shown = mapOn, .when = "MAP DISPLAY ON"},
    {.label = "MAP CALIBRATION FACTOR: ", .kind = rowNumber, .field = SETUP_FIELD(calibration, mapCalOffset),
     .min = -50, .max = 50, .step = 1, .format = calibrationText, .end = endStop, .shown = mapOn,
     .changed = saveCalibration, .doc = "-50..50, stops, step 1; shown with the MAP in mb", .when = "MAP DISPLAY ON"},
};

#undef PRESSURE_ROW

// A multiplier the unit does not use is set back whatever the row: millibars step by 10 at the
// least, tenths of an inch by 100 at the most.
static void fitMultiplierToUnit() {
    // For example, a multiplier of 1 left over from inches becomes 10 in millibars, and 1000 left
    // over from millibars becomes 1 in inches.
    if (!inches() && stepMultiplier == 1) stepMultiplier = 10;
    if (inches() && stepMultiplier > 100) stepMultiplier = 1;
}

// Millibar steps go 10, 100, 1000; the inch steps 1, 10, 100 are tenths, labelled X0.1 to X10.
static const StepPolicy millibarSteps = {
    .cycle = {10, 100, 1000}, .labels = {"X10", "X100", "X1000"}, .fixup = fitMultiplierToUnit};
static const StepPolicy inchSteps = {.cycle = {1, 10, 100}, .labels = {"X0.1", "X1", "X10"}, .fixup = fitMultiplierToUnit};

// The millibar policy is the default; mapSetupInches swaps in the inch policy.
const SetupPage mapSetup = {
    .title = "EMS SETUP",
    .subtitle = "MAP SETUP",
    .rows = mapRows,
    .parentSlot = &emsSetupMenuHandler,
    .parentRow = 5,
    .changed = saveSettings,
    .leave = saveCalibration,
    .rowCount = setupRowCount(mapRows),
    .steps = &millibarSteps,
    .name = "mapSetupPage",
    .handler = mapSetupPage,
    .open = openMapSetup,
    .reached = "EMS setup menu, cell 5",
    .doc = "in \"Hg key 3 steps X0.1, X1, X10 (tenths of an inch: 1, 10, 100); a change of unit sets a multiplier "
           "the new unit does not use back (1 becomes X10 in mb, above X10 becomes X0.1 in \"Hg)",
};

// The same page with the inch steps: the page's multiplier policy follows the unit.
static SetupPage withSteps(SetupPage page, const StepPolicy* steps) {
    // The page is taken by value, so mapSetup itself is left unchanged.
    page.steps = steps;
    return page;
}
// Built at start-up from mapSetup, which is defined above in this file and so is initialised
// first.
static const SetupPage mapSetupInches = withSteps(mapSetup, &inchSteps);

// The page copy is picked again on every run, so the step policy always matches the current
// mapUnit.
void mapSetupPage() { runSetupPage(inches() ? mapSetupInches : mapSetup); }

void openMapSetup() { openSetupPage(mapSetupPage); }
