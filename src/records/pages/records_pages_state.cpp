// The state of the records' pages that the headless host can print.
#include <cstdio>
#include <initializer_list>

#include "platform/state_registry.h"
#include "records/pages/info_display.h"
#include "records/pages/information_page.h"
#include "records/pages/invalid_settings_page.h"
#include "records/pages/misc_setup_page.h"
#include "records/pages/registration_page.h"
#include "records/pages/serial_number_page.h"
#include "records/pages/settings_file.h"

void registerRecordsPagesState() {
    registerValue("infoViewMode", infoViewMode);
    registerValue("infoLineCount", infoLineCount);
    registerValue("infoCurrentLine", infoCurrentLine);
    // One entry per text line: "infoLines.0" .. "infoLines.29".
    static char lineNames[infoMaxLines][16];
    for (int n = 0; n < infoMaxLines; n++) {
        std::snprintf(lineNames[n], sizeof lineNames[n], "infoLines.%d", n);
        registerState(lineNames[n], StateType::Text, infoLines[n], infoLineLength);
    }
    registerValue("settingsFileResult", settingsFileResult);
    registerValue("informationKeyCount", informationKeyCount);
    registerValue("serialDigits", serialDigits);
    registerHandler("invalidSettingsPage", invalidSettingsPage);
    // The setup pages, in the order MISCELLANEOUS SETUP opens them.
    for (const SetupPage* page : {&miscSetup, &registrationEntry, &informationEntry, &serialNumberEntry})
        registerSetupPage(*page);
}
