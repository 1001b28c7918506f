#include "ems/volts_setup.h"

#include <cstdio>

#include "ems/volts.h"
#include "records/persistence.h"
#include "records/records.h"

// The calibration factor scales the ECU's own supply reading when the engine data come straight
// from a ROTAX 912iS, so the row has nothing to calibrate then.
static bool calibrationShown() { return !(unitSettings.ecuType == 1 && unitSettings.ecuConnect == 1); }

static void calibrationText(char* out, size_t size) {
    std::snprintf(out, size, "%d%% %.1fV", (int)calibration.voltsCalFactor, volts / 10.0);
}

// A voltage in tenths of a volt, 8.0..30.0 V.
#define VOLTS_ROW(text, name)                                                                                        \
    {.label = text, .kind = rowNumber, .field = SETUP_FIELD(unitSettings, name), .min = 80, .max = 300, .decimals = 1, \
     .suffix = "V"}

static const SetupRow voltsRows[] = {
    {.label = "EFIS VOLTS DISPLAY: ", .kind = rowOnOff, .field = SETUP_FIELD(unitSettings, voltsDisplay)},
    VOLTS_ROW("DISPLAY MAX: ", voltsDisplayMax),
    VOLTS_ROW("DISPLAY MIN: ", voltsDisplayMin),
    {.label = "HIGH ALARM: ", .kind = rowOnOff, .field = SETUP_FIELD(unitSettings, voltsHighAlarmOn)},
    VOLTS_ROW("HIGH ALARM: ", voltsHighAlarm),
    VOLTS_ROW("HIGH CAUTION: ", voltsHighCaution),
    VOLTS_ROW("LOW CAUTION: ", voltsLowCaution),
    {.label = "LOW ALARM: ", .kind = rowOnOff, .field = SETUP_FIELD(unitSettings, voltsLowAlarmOn)},
    VOLTS_ROW("LOW ALARM: ", voltsLowAlarm),
    {.label = "LABEL: ", .kind = rowText, .field = SETUP_FIELD(unitSettings, voltsLabel), .max = 4},
    {.label = "VOLTS CALIBRATION FACTOR: ", .kind = rowNumber, .field = SETUP_FIELD(calibration, voltsCalFactor),
     .min = 50, .max = 150, .step = 1, .format = calibrationText, .end = endStop, .shown = calibrationShown,
     .changed = saveCalibration, .suffix = "%", .doc = "50..150 %, stops, step 1; shown with the bus volts",
     .when = "not ROTAX 912iS DIRECT"},
};

#undef VOLTS_ROW

// Tenths of a volt: steps of 0.1 or 1.0 V on the voltage rows only.
static const StepPolicy voltsSteps = {.cycle = {1, 10}, .labels = {"X0.1", "X1.0"}};

const SetupPage voltsSetup = {
    .title = "EMS SETUP",
    .subtitle = "VOLTS SETUP",
    .rows = voltsRows,
    .parentSlot = &efisSetupMenuHandler,
    .parentRow = 3,
    .changed = saveSettings,
    .leave = saveCalibration,
    .rowCount = setupRowCount(voltsRows),
    .steps = &voltsSteps,
    .name = "voltsSetupPage",
    .handler = voltsSetupPage,
    .open = openVoltsSetup,
    .reached = "EFIS setup menu, cell 3",
};

void voltsSetupPage() { runSetupPage(voltsSetup); }

void openVoltsSetup() { openSetupPage(voltsSetupPage); }
