/*
 * Builds the CALIBRATE setup page and the warning choice page in front of it. The eight pressure
 * rows hold hundredths of a millibar within 0..pressureTop. A step policy cycles their increment,
 * readouts show the live sensor values, and key 4 copies a live pressure into the highlighted row.
 * Both a change and leaving the page save the calibration record. On the warning, PROCEED opens
 * the setup page and BACK returns to main menu cell 17.
 */
#include "efis/calibrate.h"

#include "airdata/sensor_readings.h"
#include "efis/g_force_calibration.h"
#include "gfx/icon_data.h"
#include "records/persistence.h"
#include "records/records.h"

static constexpr int32_t pressureTop = 200000;  // 2000.00 mb in hundredths

// Expands to one numeric row bound to the named calibration field, so all eight pressure rows
// share the range 0..pressureTop and two decimals.
#define PRESSURE(text, name)                                                                           \
    {.label = text, .kind = rowNumber, .field = SETUP_FIELD(calibration, name), .min = 0, .max = pressureTop, \
     .decimals = 2, .doc = "0.00..2000.00 mb, wraps"}

static const SetupRow calibrateRows[] = {
    PRESSURE("STATIC LOW REAL: ", staticLowReal),
    PRESSURE("STATIC LOW CAL: ", staticLowCal),
    PRESSURE("STATIC HIGH REAL: ", staticHighReal),
    PRESSURE("STATIC HIGH CAL: ", staticHighCal),
    PRESSURE("PITOT LOW REAL: ", pitotLowReal),
    PRESSURE("PITOT LOW CAL: ", pitotLowCal),
    PRESSURE("PITOT HIGH REAL: ", pitotHighReal),
    PRESSURE("PITOT HIGH CAL: ", pitotHighCal),
    {.label = "CALIBRATE G-FORCE", .kind = rowAction, .action = openGForceCalibration,
     .doc = "push: the G-force calibration list"},
    // dd/mm/yyyy: the cursor passes over the two slashes.
    {.label = "CALIBRATION DATE: ", .kind = rowText, .field = SETUP_FIELD(calibration, calibrationDate), .max = 10,
     .cursorSkips = 1 << 2 | 1 << 5, .doc = "dd/mm/yyyy, characters 32..126; the cursor skips the slashes"},
};

#undef PRESSURE

static constexpr uint8_t staticRows = 4;    // rows 0..3 are static points, 4..7 pitot points
// Rows at or past this index (the G-force action and the date) are not pressures, so COPY does
// nothing on them.
static constexpr uint8_t pressureRows = 8;

// Takes the live static or pitot reading according to the highlighted row and clamps it into the
// row's range, so -50 stores 0 and 250000 stores 200000. It then writes the value and saves the
// calibration at once, without waiting for the page's leave.
void copyLivePressure() {
    if (selectedRow >= pressureRows) return;
    int32_t live = selectedRow < staticRows ? liveStaticPressure : livePitotPressure;
    if (live < 0) live = 0;
    if (live > pressureTop) live = pressureTop;
    writeSetupField(calibrateRows[selectedRow].field, live);
    saveCalibration();
}

// Hundredths of mb: 0.01 to 100 mb a step.
static const StepPolicy calibrateSteps = {.cycle = {1, 10, 100, 1000, 10000},
                                          .labels = {"X0.01", "X0.1", "X1", "X10", "X100"}};

// Each divisor turns a raw integer into display units: pressures are in hundredths (101325 shows
// 1013.25mb), temperatures in tenths. The degree format is split into two literals so that the C
// is not read as part of the \xB0 hex escape.
static const SetupReadout liveReadings[] = {
    {.x = 350, .y = 58, .format = "%.2fmb", .value = SETUP_VALUE(liveStaticPressure), .divisor = 100},
    {.x = 350, .y = 78, .format = "%.1f\xB0" "C", .value = SETUP_VALUE(liveStaticTemperature), .divisor = 10},
    {.x = 350, .y = 143, .format = "%.2fmb", .value = SETUP_VALUE(livePitotPressure), .divisor = 100},
    {.x = 350, .y = 163, .format = "%.1f\xB0" "C", .value = SETUP_VALUE(livePitotTemperature), .divisor = 10},
};

static const SetupKey copyKey = {.key = 4, .caption = "COPY", .action = copyLivePressure};

const SetupPage calibrateSetup = {
    .subtitle = "CALIBRATE",
    .rows = calibrateRows,
    .parentRow = 17,
    .changed = saveCalibration,
    .leave = saveCalibration,
    .rowCount = setupRowCount(calibrateRows),
    .steps = &calibrateSteps,
    .readouts = liveReadings,
    .readoutCount = sizeof liveReadings / sizeof liveReadings[0],
    .extraKey = &copyKey,
    .name = "calibrateSetupPage",
    .handler = calibrateSetupPage,
    .open = openCalibrateSetup,
    .reached = "PROCEED on the CALIBRATE warning",
    .doc = "the live static and pitot pressures and temperatures at the right; COPY (key 4) copies the live "
           "pressure into the highlighted static or pitot row",
};

void calibrateSetupPage() { runSetupPage(calibrateSetup); }

void openCalibrateSetup() { openSetupPage(calibrateSetupPage); }

// Returns to the main menu at cell 17, the cell the warning is reached from.
static void backToMenuPage3() { backToMainMenu(17); }

// secondShowsDone is 0, so PROCEED opens the setup page directly.
static const ChoicePage calibrateWarning = {
    .subtitle = "CALIBRATE",
    .lines = {"PROCEEDING CAN CAUSE", "THE INSTRUMENT TO", "MALFUNCTION"},
    .lineY = {80, 110, 140},
    .picture = &iconMessage,
    .pictureY = 95,
    .first = "BACK",
    .second = "PROCEED",
    .captionY = 200,
    .onSecond = openCalibrateSetup,
    .secondShowsDone = 0,
    .onFirst = backToMenuPage3,
};

void calibrateWarningPage() { runChoicePage(calibrateWarning); }

void openCalibrate() { openChoicePage(calibrateWarningPage); }

// Describes the warning page as a setup-page entry with no rows, giving its handler, opener and
// parent cell 17.
const SetupPage calibrateWarningEntry = {
    .subtitle = "CALIBRATE",
    .parentRow = 17,
    .name = "calibrateWarningPage",
    .handler = calibrateWarningPage,
    .open = openCalibrate,
    .reached = "main menu, cell 17 (while Calibrate is ticked)",
    .doc = "PROCEEDING CAN CAUSE THE INSTRUMENT TO MALFUNCTION; BACK (highlighted first) or PROCEED",
};
