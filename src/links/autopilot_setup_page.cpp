/*
 * Declares AUTOPILOT SETUP as a row table for the setup toolkit: two installed choices named from
 * installedNames, and two actions that open the bank and pitch control pages. Every change goes
 * through saveSettings.
 */
#include "links/autopilot_setup_page.h"

#include "links/bank_control_setup_page.h"
#include "links/pitch_control_setup_page.h"
#include "records/persistence.h"
#include "records/records.h"

static const char* const installedNames[] = {"NOT INSTALLED", "INSTALLED"};

// The two action rows must stay at indexes 2 and 3, the autopilotRowBankControl and
// autopilotRowPitchControl values the control pages return to.
static const SetupRow autopilotRows[] = {
    {.label = "BANK SERVO: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, apBankServoInstalled), .max = 1,
     .names = installedNames},
    {.label = "PITCH SERVO: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, apPitchServoInstalled), .max = 1,
     .names = installedNames},
    {.label = "BANK CONTROL SETUP", .kind = rowAction, .action = openBankControlSetup,
     .doc = "push: BANK CONTROL SETUP"},
    {.label = "PITCH CONTROL SETUP", .kind = rowAction, .action = openPitchControlSetup,
     .doc = "push: PITCH CONTROL SETUP"},
};

// parentRow 15 is this page's cell on the main menu.
const SetupPage autopilotSetup = {
    .subtitle = "AUTOPILOT SETUP",
    .rows = autopilotRows,
    .parentRow = 15,
    .changed = saveSettings,
    .rowCount = setupRowCount(autopilotRows),
    .name = "autopilotSetupPage",
    .handler = autopilotSetupPage,
    .open = openAutopilotSetup,
    .reached = "main menu, cell 15",
};

void autopilotSetupPage() { runSetupPage(autopilotSetup); }

void openAutopilotSetup() { openSetupPage(autopilotSetupPage); }
