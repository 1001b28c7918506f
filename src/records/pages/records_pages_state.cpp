// The state of the records' pages that the headless host can print.
#include <cstdio>
#include <initializer_list>

#include "platform/state_registry.h"
#include "records/pages/airframe_timer_page.h"
#include "records/pages/code_message_page.h"
#include "records/pages/confirm_code_page.h"
#include "records/pages/current_code_page.h"
#include "records/pages/data_recording_page.h"
#include "records/pages/erase_flight_log_page.h"
#include "records/pages/flight_log.h"
#include "records/pages/flight_log_page.h"
#include "records/pages/hobbs_code_entry_page.h"
#include "records/pages/hobbs_time_page.h"
#include "records/pages/info_display.h"
#include "records/pages/info_files.h"
#include "records/pages/information_page.h"
#include "records/pages/invalid_settings_page.h"
#include "records/pages/maintenance_timer_page.h"
#include "records/pages/misc_setup_page.h"
#include "records/pages/new_code_page.h"
#include "records/pages/registration_page.h"
#include "records/pages/serial_number_page.h"
#include "records/pages/set_clock_page.h"
#include "records/pages/settings_file.h"
#include "records/pages/timers.h"
#include "records/pages/timers_setup_page.h"
#include "records/pages/view_flight_log_page.h"

// Registers by name each value, text buffer, handler and setup page of the records' pages that the
// headless host can print.
void registerRecordsPagesState() {
    registerValue("infoViewMode", infoViewMode);
    registerValue("infoLineCount", infoLineCount);
    registerValue("infoCurrentLine", infoCurrentLine);
    // One entry per text line: "infoLines.0" .. "infoLines.29".
    static char lineNames[infoMaxLines][16];
    for (int n = 0; n < infoMaxLines; n++) {
        // The name buffers are static, so the names stay in place after this function returns;
        // "infoLines.29" takes 13 of the 16 bytes.
        std::snprintf(lineNames[n], sizeof lineNames[n], "infoLines.%d", n);
        // Each line is registered with its full 60-byte size, since a full line has no terminator.
        registerState(lineNames[n], StateType::Text, infoLines[n], infoLineLength);
    }
    registerValue("listChecklists", listChecklists);
    registerValue("infoFileCount", infoFileCount);
    registerValue("infoDirEntryCount", infoDirEntryCount);
    registerValue("infoListIndex", infoListIndex);
    // One entry per window slot: "infoFileNames.0" .. "infoFileNames.10".
    static char slotNames[infoWindowRows][20];
    for (int n = 0; n < infoWindowRows; n++) {
        // "infoFileNames.10" takes 17 of the 20 bytes.
        std::snprintf(slotNames[n], sizeof slotNames[n], "infoFileNames.%d", n);
        // Each slot is registered at its 20-byte size, the clipped name and its terminator.
        registerState(slotNames[n], StateType::Text, infoFileNames[n], infoSlotLength);
    }
    // The overlay and NO FILES are plain handlers, not setup pages, so they are registered on
    // their own.
    registerHandler("infoFileListOverlay", infoFileListOverlay);
    registerHandler("noFilesPage", noFilesPage);
    registerValue("settingsFileResult", settingsFileResult);
    registerValue("informationKeyCount", informationKeyCount);
    registerValue("serialDigits", serialDigits);
    registerHandler("invalidSettingsPage", invalidSettingsPage);
    // The setup pages, in the order MISCELLANEOUS SETUP opens them.
    for (const SetupPage* page : {&miscSetup, &registrationEntry, &informationEntry, &serialNumberEntry})
        registerSetupPage(*page);

    // The timers: the code being changed and the date being set, then TIMERS SETUP and its pages
    // in the order of its rows.
    registerValue("pendingCode", pendingCode);
    // clockEdit is registered one field at a time, each under its own dotted name.
    registerValue("clockEdit.second", clockEdit.second);
    registerValue("clockEdit.minute", clockEdit.minute);
    registerValue("clockEdit.hour", clockEdit.hour);
    registerValue("clockEdit.day", clockEdit.day);
    registerValue("clockEdit.month", clockEdit.month);
    registerValue("clockEdit.year", clockEdit.year);
    for (const SetupPage* page : {&timersSetup, &setClockEntry, &hobbsCodeEntry, &hobbsTimeEntry, &currentCodeEntry,
                                  &newCodeEntry, &confirmCodeEntry, &codeMessage, &maintenanceTimerEntry,
                                  &airframeTimerEntry})
        registerSetupPage(*page);

    // The flight log: the log as the unit knows it, the flight in progress, and its pages.
    registerValue("flightLogCount", flightLogCount);
    // The flight-log values follow the log's order: count and view index, the pending count and
    // the last result, then the flight in progress (start time and its extremes).
    registerValue("flightLogViewIndex", flightLogViewIndex);
    registerValue("flightLogPendingCount", flightLogPendingCount);
    registerValue("flightLogResult", flightLogResult);
    registerValue("flightStartUtc", flightStartUtc);
    registerValue("flightAltitudeMax", flightAltitudeMax);
    registerValue("flightIasMax", flightIasMax);
    registerValue("flightVsiMin", flightVsiMin);
    registerValue("flightVsiMax", flightVsiMax);
    // DATA RECORDING is registered with the flight-log pages.
    for (const SetupPage* page : {&flightLogSetup, &viewFlightLogEntry, &eraseFlightLogEntry, &dataRecordingSetup})
        registerSetupPage(*page);
}
