/*
 * Builds the SLIP SETUP page as a three-row table for the setup toolkit, where the zero and
 * sensitivity rows appear only while the ball display is on. It also holds the push action that
 * stores the present slip value as the zero.
 */
#include "efis/slip_setup.h"

#include "airdata/airdata.h"
#include "records/persistence.h"
#include "records/records.h"

static const char* const sensitivities[] = {"LOW", "HIGH"};

static bool ballOn() { return unitSettings.slipBallDisplay != 0; }

void zeroSlip() {
    // Unlike the horizon zeroes there is no range check or toggle: every push overwrites the zero
    // with slipValue.
    unitSettings.slipZero = slipValue;
    saveSettings();
    showDone(slipSetupPage);
}

static const SetupRow slipRows[] = {
    {.label = "SLIP/SKID BALL DISPLAY: ", .kind = rowOnOff, .field = SETUP_FIELD(unitSettings, slipBallDisplay)},
    {.label = "SLIP/SKID ZERO", .kind = rowAction, .action = zeroSlip, .shown = ballOn,
     .doc = "push: unitSettings.slipZero = the present slip value", .when = "BALL DISPLAY ON"},
    {.label = "SLIP/SKID SENSITIVITY: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, slipSensitivity),
     .max = 1, .names = sensitivities, .shown = ballOn, .when = "BALL DISPLAY ON"},
};

const SetupPage slipSetup = {
    .subtitle = "SLIP SETUP",
    .rows = slipRows,
    .parentRow = 8,
    .changed = saveSettings,
    .rowCount = setupRowCount(slipRows),
    .name = "slipSetupPage",
    .handler = slipSetupPage,
    .open = openSlipSetup,
    .reached = "main menu, cell 8",
};

void slipSetupPage() { runSetupPage(slipSetup); }

void openSlipSetup() { openSetupPage(slipSetupPage); }
