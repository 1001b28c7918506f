#include "links/autopilot_setup_page.h"

#include "records/persistence.h"
#include "records/records.h"

static const char* const installedNames[] = {"NOT INSTALLED", "INSTALLED"};

// The control setup pages come with the autopilot's control pages; until then their rows stay
// where they are.
static void openControlSetupLater() {}

static const SetupRow autopilotRows[] = {
    {.label = "BANK SERVO: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, apBankServoInstalled), .max = 1,
     .names = installedNames},
    {.label = "PITCH SERVO: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, apPitchServoInstalled), .max = 1,
     .names = installedNames},
    {.label = "BANK CONTROL SETUP", .kind = rowAction, .action = openControlSetupLater,
     .doc = "push: BANK CONTROL SETUP (not built yet)"},
    {.label = "PITCH CONTROL SETUP", .kind = rowAction, .action = openControlSetupLater,
     .doc = "push: PITCH CONTROL SETUP (not built yet)"},
};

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
