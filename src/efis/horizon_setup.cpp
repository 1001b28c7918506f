/*
 * Builds the HORIZON SETUP page as a static row table handed to the setup toolkit, plus the two
 * push actions that set the pitch and bank zero. On-off and choice rows write unitSettings fields
 * directly, and the page's changed hook saves the settings. The name tables are indexed by the
 * field's value. The pitch zero lives in pitchZero and is saved with saveRetainedState, while the
 * bank zero lives in unitSettings and goes through saveSettings.
 */
#include "efis/horizon_setup.h"

#include <cstdio>

#include "airdata/sensor_readings.h"
#include "records/persistence.h"
#include "records/records.h"
#include "records/working_state.h"

static const char* const bankTypes[] = {"FIXED", "MOVING"};
static const char* const groundColours[] = {"BROWN", "GREEN"};
static const char* const attitudeSources[] = {"ATTITUDE SENSOR", "GPS FLIGHT PATH", "NONE"};
static const char* const efisRoles[] = {"HOST", "DEVICE"};

static constexpr int16_t levelLimit = 10;  // degrees: a zero is taken only this close to level

// Builds the row labels at draw time, so each zero row shows its current signed value.
static void pitchZeroLabel(char* out, size_t size) { std::snprintf(out, size, "PITCH ZERO (%+d\xB0)", (int)pitchZero); }
static void bankZeroLabel(char* out, size_t size) { std::snprintf(out, size, "BANK ZERO (%+d\xB0)", (int)unitSettings.bankZero); }

// Exactly +10 or -10 still counts as level; 11 or -11 does not.
static bool offLevel(int16_t angle) { return angle > levelLimit || angle < -levelLimit; }

void zeroPitch() {
    if (offLevel(sensorPitch)) {
        showMessage("ANGLE", "ERROR", horizonSetupPage);
        return;
    }
    // A push toggles: a set zero is cleared to 0, and a clear one takes the sensor pitch. For
    // example, sensorPitch 4 gives 4 and the next push gives 0. A sensor pitch of exactly 0 leaves
    // it at 0.
    pitchZero = pitchZero != 0 ? 0 : sensorPitch;
    saveRetainedState();
    showDone(horizonSetupPage);
}

void zeroBank() {
    if (offLevel(sensorBank)) {
        showMessage("ANGLE", "ERROR", horizonSetupPage);
        return;
    }
    // Same toggle as the pitch zero, but stored in unitSettings and saved with the settings.
    unitSettings.bankZero = unitSettings.bankZero != 0 ? 0 : sensorBank;
    saveSettings();
    showDone(horizonSetupPage);
}

static const SetupRow horizonRows[] = {
    {.label = "TURN RATE INDICATOR: ", .kind = rowOnOff, .field = SETUP_FIELD(unitSettings, turnRateIndicator)},
    {.label = "BANK INDICATOR: ", .kind = rowOnOff, .field = SETUP_FIELD(unitSettings, bankIndicator)},
    {.label = "BANK INDICATOR TYPE: ", .kind = rowOnOff, .field = SETUP_FIELD(unitSettings, bankIndicatorType), .names = bankTypes},
    {.label = "PITCH MARKERS: ", .kind = rowOnOff, .field = SETUP_FIELD(unitSettings, pitchMarkers)},
    {.label = "GROUND COLOR: ", .kind = rowOnOff, .field = SETUP_FIELD(unitSettings, groundColor), .names = groundColours},
    {.label = "ATTITUDE SOURCE: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, attitudeSource), .max = 2,
     .names = attitudeSources},
    {.label = "PITCH ZERO (%+d\xB0)", .kind = rowAction, .action = zeroPitch, .labelText = pitchZeroLabel,
     .doc = "push: retainedState.pitchZero = the sensor's pitch, or 0 when set; ANGLE ERROR beyond 10\xB0"},
    {.label = "BANK ZERO (%+d\xB0)", .kind = rowAction, .action = zeroBank, .labelText = bankZeroLabel,
     .doc = "push: unitSettings.bankZero = the sensor's bank, or 0 when set; ANGLE ERROR beyond 10\xB0"},
    {.label = "TALVOR EFIS: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, efisRole), .max = 1, .names = efisRoles},
};

// parentRow 6 leads back to main menu cell 6, and rowCount is counted from the row table itself.
const SetupPage horizonSetup = {
    .subtitle = "HORIZON SETUP",
    .rows = horizonRows,
    .parentRow = 6,
    .changed = saveSettings,
    .rowCount = setupRowCount(horizonRows),
    .name = "horizonSetupPage",
    .handler = horizonSetupPage,
    .open = openHorizonSetup,
    .reached = "main menu, cell 6",
};

void horizonSetupPage() { runSetupPage(horizonSetup); }

void openHorizonSetup() { openSetupPage(horizonSetupPage); }
