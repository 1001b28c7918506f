/*
 * Defines MISCELLANEOUS SETUP as a table of five rows run by the setup toolkit, with each change
 * saved through saveSettings. SAVE and RECALL pass through withCard, so without a mounted card
 * they show the insert-card notice, which returns here. The other rows open the registration
 * editor and the INFORMATION page.
 */
#include "records/pages/misc_setup_page.h"

#include "platform/host_flags.h"
#include "records/pages/information_page.h"
#include "records/pages/registration_page.h"
#include "records/pages/settings_file.h"
#include "records/persistence.h"
#include "records/records.h"

// Save and recall need the card; without one the insert-card notice returns here.
static void withCard(void (*action)()) {
    // Any non-zero sdCardMounted counts as a card here.
    if (sdCardMounted) {
        action();
        return;
    }
    // returnPage makes the notice come back to this page.
    returnPage = miscSetupPage;
    currentPage = insertCardPage;
}

static void saveRow() { withCard(saveSettingsFile); }
static void recallRow() { withCard(recallSettingsFile); }

// Row indexes matter: the registration editor returns to row 1 and INFORMATION to row 4.
static const SetupRow miscRows[] = {
    {.label = "WIND SPEED/DIRECTION: ", .kind = rowOnOff, .field = SETUP_FIELD(unitSettings, windDisplay)},
    {.label = "AIRCRAFT REGISTRATION", .kind = rowAction, .action = openRegistration,
     .doc = "push: the registration editor"},
    {.label = "SAVE SETTINGS TO SD CARD", .kind = rowAction, .action = saveRow,
     .doc = "push: writes SDCARD\\TALVOR3.EFS (DONE, or INVALID SETTINGS FILE with the old file kept)"},
    {.label = "RECALL SETTINGS FROM SD CARD", .kind = rowAction, .action = recallRow,
     .doc = "push: reads SDCARD\\TALVOR3.EFS (DONE, or INVALID SETTINGS FILE with the settings unchanged)"},
    {.label = "INFORMATION", .kind = rowAction, .action = openInformation, .doc = "push: the INFORMATION page"},
};

// parentRow 13 is this page's cell in the main menu.
const SetupPage miscSetup = {
    .subtitle = "MISCELLANEOUS SETUP",
    .rows = miscRows,
    .parentRow = 13,
    .changed = saveSettings,
    .rowCount = setupRowCount(miscRows),
    .name = "miscSetupPage",
    .handler = miscSetupPage,
    .open = openMiscSetup,
    .reached = "main menu, cell 13",
    .doc = "SAVE and RECALL show INSERT SD CARD without a card",
};

void miscSetupPage() { runSetupPage(miscSetup); }

void openMiscSetup() { openSetupPage(miscSetupPage); }
