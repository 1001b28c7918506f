/*
 * Describes DISPLAY SETUP as a table of eight on/off rows, each bound to one unitSettings flag,
 * and hands that table to the setup toolkit, which draws the page, moves the cursor and flips the
 * flags. After any change the toolkit calls the page's changed hook, saveSettings, so each edit is
 * stored at once.
 */
#include "efis/display_setup.h"

#include "records/persistence.h"
#include "records/records.h"

static const SetupRow displayRows[] = {
    {.label = "EFIS DISPLAY: ", .kind = rowOnOff, .field = SETUP_FIELD(unitSettings, showEfisPage)},
    {.label = "EFIS/EMS DISPLAY: ", .kind = rowOnOff, .field = SETUP_FIELD(unitSettings, showEfisEmsPage)},
    {.label = "EFIS/HSI DISPLAY: ", .kind = rowOnOff, .field = SETUP_FIELD(unitSettings, showEfisHsiPage)},
    {.label = "VFR DISPLAY: ", .kind = rowOnOff, .field = SETUP_FIELD(unitSettings, showVfrPage)},
    {.label = "VFR/EMS DISPLAY: ", .kind = rowOnOff, .field = SETUP_FIELD(unitSettings, showVfrEmsPage)},
    {.label = "EMS DISPLAY: ", .kind = rowOnOff, .field = SETUP_FIELD(unitSettings, showEmsPage)},
    {.label = "GPS DISPLAY: ", .kind = rowOnOff, .field = SETUP_FIELD(unitSettings, showGpsPage)},
    {.label = "INFO/CHECKLIST DISPLAY: ", .kind = rowOnOff, .field = SETUP_FIELD(unitSettings, showInfoPage)},
};

// parentRow 12 is the main-menu cell that opens this page. rowCount is derived from the table, so
// a row added to displayRows needs no other edit.
const SetupPage displaySetup = {
    .subtitle = "DISPLAY SETUP",
    .rows = displayRows,
    .parentRow = 12,
    .changed = saveSettings,
    .rowCount = setupRowCount(displayRows),
    .name = "displaySetupPage",
    .handler = displaySetupPage,
    .open = openDisplaySetup,
    .reached = "main menu, cell 12",
};

void displaySetupPage() { runSetupPage(displaySetup); }

void openDisplaySetup() { openSetupPage(displaySetupPage); }
