/*
 * Builds the COMPASS SETUP page from a row table. Several rows appear only when predicates on the
 * current settings hold, and the labels of the calibration and automatic-variation rows are
 * computed each time they are drawn. Any change saves the settings record. The calibration row
 * toggles compassCalActive unless a bus command is pending. openCompassSetupOnCalibration opens
 * the page positioned on that row.
 */
#include "efis/compass_setup.h"

#include <cmath>
#include <cstdio>

#include "efis/compass_calibration.h"
#include "links/autopilot.h"
#include "nav/gps_state.h"
#include "records/persistence.h"
#include "records/records.h"

// Each name array is indexed by the stored field value, and the matching row's max is that array's
// last index.
static const char* const displayNames[] = {"OFF", "MAGNETIC SENSOR", "GPS TRACK"};
static const char* const tapeNames[] = {"NUMERIC", "MIXED", "CARDINAL"};
static const char* const filterNames[] = {"NONE", "LOW", "MEDIUM", "HIGH"};
static const char* const headingModes[] = {"MAGNETIC", "TRUE"};
static const char* const variationModes[] = {"AUTO", "MANUAL"};

static bool displayOn() { return unitSettings.compassDisplay != 0; }
// A running calibration keeps its row whatever the display, so that it can be ended.
static bool calibrationShown() { return unitSettings.compassDisplay == 1 || compassCalActive == 1; }
static bool headingTrue() { return unitSettings.headingMode == 1; }
// The automatic-variation readout needs both conditions: TRUE heading and AUTO variation.
static bool autoVariationShown() { return headingTrue() && unitSettings.magVarMode == 0; }

static void calibrationLabel(char* out, size_t size) {
    // The label follows compassCalActive, replacing the row's fixed START text while a calibration
    // runs.
    std::snprintf(out, size, "%s", compassCalActive == 1 ? "END IN-FLIGHT CALIBRATION" : "START IN-FLIGHT CALIBRATION");
}

// "5\xB0W": the magnitude, then W for west (negative) or E.
static void manualVariationText(char* out, size_t size) {
    int32_t v = unitSettings.manualMagVar;
    // For example, -5 gives 5°W, 12 gives 12°E, and 0 counts as east.
    std::snprintf(out, size, "%ld\xB0%s", (long)(v < 0 ? -v : v), v < 0 ? "W" : "E");
}

// Degrees and minutes of the GPS variation, rounded to the minute (59.7' is the next degree).
static void autoVariationLabel(char* out, size_t size) {
    // A non-finite value, or one beyond 360 in magnitude, shows as 0. For -3.995, the minutes are
    // 239.7, rounded to 240, which prints 4°0W.
    double v = std::isfinite(autoMagVar) && std::fabs(autoMagVar) <= 360.0f ? autoMagVar : 0.0;
    long minutes = std::lround(std::fabs(v) * 60.0);
    std::snprintf(out, size, "AUTO MAG VARIATION: %ld\xB0%ld%s", minutes / 60, minutes % 60, v >= 0 ? "E" : "W");
}

// A pending bus command blocks the toggle: it shows a communication error, returns to this page
// and leaves compassCalActive unchanged. Ending a calibration shows done and comes back here,
// while starting one leaves for the main screen.
void compassCalibrationRow() {
    if (busCommandPending != 0) {
        showMessage("COMMUNICATION", "ERROR", compassSetupPage);
        return;
    }
    if (compassCalActive == 1) {
        compassCalActive = 0;
        showDone(compassSetupPage);
    } else {
        compassCalActive = 1;
        exitToMainScreen();
    }
}

static const SetupRow compassRows[] = {
    {.label = "COMPASS DISPLAY: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, compassDisplay), .max = 2,
     .names = displayNames},
    {.label = "COMPASS TAPE: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, compassTape), .max = 2,
     .names = tapeNames, .shown = displayOn, .when = "COMPASS DISPLAY not OFF"},
    {.label = "START IN-FLIGHT CALIBRATION", .kind = rowAction, .action = compassCalibrationRow,
     .shown = calibrationShown, .labelText = calibrationLabel,
     .doc = "push: starts the calibration (main screen) or, as END IN-FLIGHT CALIBRATION, ends it",
     .when = "MAGNETIC SENSOR, or a calibration running"},
    {.label = "COMPASS FILTER: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, compassFilter), .max = 3,
     .names = filterNames, .shown = displayOn, .when = "COMPASS DISPLAY not OFF"},
    {.label = "HEADING MODE: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, headingMode), .max = 1,
     .names = headingModes},
    {.label = "MANUAL MAG VARIATION: ", .kind = rowNumber, .field = SETUP_FIELD(unitSettings, manualMagVar),
     .min = -180, .max = 180, .step = 1, .format = manualVariationText, .end = endZero, .shown = headingTrue,
     .doc = "-180..180\xB0 (W negative), 0 past either end", .when = "HEADING MODE TRUE"},
    {.label = "MAG VARIATION: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, magVarMode), .max = 1,
     .names = variationModes, .shown = headingTrue, .when = "HEADING MODE TRUE"},
    {.label = "AUTO MAG VARIATION: ", .kind = rowInfo, .shown = autoVariationShown, .labelText = autoVariationLabel,
     .doc = "the GPS variation in degrees and minutes, E or W; not selectable", .when = "TRUE and AUTO"},
};

// There is no leave handler, so settings are saved only through changed.
const SetupPage compassSetup = {
    .subtitle = "COMPASS SETUP",
    .rows = compassRows,
    .parentRow = 5,
    .changed = saveSettings,
    .rowCount = setupRowCount(compassRows),
    .name = "compassSetupPage",
    .handler = compassSetupPage,
    .open = openCompassSetup,
    .reached = "main menu, cell 5; MENU of a quick menu while a calibration runs",
};

void compassSetupPage() { runSetupPage(compassSetup); }

void openCompassSetup() { openSetupPage(compassSetupPage); }

void openCompassSetupOnCalibration() {
    // Converts the calibration row's index into the position the page opens at, placing the cursor
    // on that row.
    openSetupPage(compassSetupPage, setupRowPosition(compassSetup, compassRowCalibration));
}
