/*
 * Builds the FLIGHT LOG page as a table of rows that the setup toolkit runs. Three action rows
 * export, view and erase the log, and the number and on/off rows edit unitSettings fields; every
 * change goes through saveSettings. The step policy cycles the multiplier X1 to X1000, and its
 * fixup sets it back to X1 whenever the highlighted row changes and caps the airspeed row at X100.
 * openFlightLog and backToFlightLog both reread the log before the page shows, and both set
 * multiplierRow to the row they highlight.
 */
#include "records/pages/flight_log_page.h"

#include "records/pages/erase_flight_log_page.h"
#include "records/pages/flight_log.h"
#include "records/pages/view_flight_log_page.h"
#include "records/persistence.h"
#include "records/records.h"
#include "records/setting_choices.h"
#include "ui/kit/file_error_page.h"

namespace {

// Labels for flightDetectMode 0 and 1, in that order.
const char* const detectModes[] = {"MANUAL", "AUTOMATIC"};

// Without a card, cardOrNotice shows its notice and nothing is written.
void exportRow() {
    if (!cardOrNotice(flightLogPage)) return;
    // Row 0 is the export row itself.
    selectedRow = 0;
    if (exportFlightLog()) showDone(flightLogPage);
    else showFileError(flightLogPage);
}

// Any non-zero mode (a recalled image) counts as AUTOMATIC, as its row shows it.
bool automatic() { return unitSettings.flightDetectMode != 0; }

// The order of these rows fixes their indexes: asiRow and the rows that backToFlightLog is given
// count on it.
const SetupRow flightLogRows[] = {
    {.label = "EXPORT FLIGHT LOG TO SD CARD", .kind = rowAction, .action = exportRow,
     .doc = "push: writes the log as SDCARD\\FLTLOG.CSV, then DONE; INSERT SD CARD without a card, FILE ERROR when "
            "it cannot be written (the card keeps its files as they were)"},
    {.label = "VIEW FLIGHT LOG", .kind = rowAction, .action = openViewFlightLog,
     .doc = "push: VIEW FLIGHT LOG on the newest entry"},
    {.label = "ERASE FLIGHT LOG", .kind = rowAction, .action = openEraseFlightLog,
     .doc = "push: ERASE FLIGHT LOG with NO highlighted"},
    {.label = "PILOT NUMBER: ", .kind = rowNumber, .field = SETUP_FIELD(unitSettings, pilotNumber), .max = 255, .step = 1},
    {.label = "FLIGHT DETECT: ", .kind = rowOnOff, .field = SETUP_FIELD(unitSettings, flightDetectMode),
     .names = detectModes, .doc = "MANUAL/AUTOMATIC (any value but 0 is AUTOMATIC; the knob gives 1 from 0, else 0)"},
    {.label = "FLIGHT DETECT MIN RPM 1: ", .kind = rowNumber, .field = SETUP_FIELD(unitSettings, flightDetectMinRpm1),
     .min = 100, .max = 99000, .shown = automatic, .when = "FLIGHT DETECT AUTOMATIC"},
    {.label = "FLIGHT DETECT MIN RPM 2: ", .kind = rowNumber, .field = SETUP_FIELD(unitSettings, flightDetectMinRpm2),
     .min = 100, .max = 99000, .shown = automatic, .when = "FLIGHT DETECT AUTOMATIC"},
    {.label = "FLIGHT DETECT MIN ASI: ", .kind = rowNumber, .field = SETUP_FIELD(unitSettings, flightDetectMinAsi),
     .min = 10, .max = 300, .shown = automatic, .suffixOf = speedUnitLabel, .when = "FLIGHT DETECT AUTOMATIC"},
};
// Index of FLIGHT DETECT MIN ASI in flightLogRows (export 0, view 1, erase 2, pilot 3, detect 4,
// RPM 5 and 6, ASI 7); it must move with that row.
constexpr uint8_t asiRow = 7;

// The multiplier starts at X1 on every row it is moved to; the airspeed row goes up to X100.
uint8_t multiplierRow;
// Example: at X1000 on row 5, moving to row 7 gives X1; on row 7, cycling past X100 to X1000 is
// turned back to X1, so that row only sees X1, X10 and X100.
void flightLogSteps() {
    if (selectedRow != multiplierRow) {
        stepMultiplier = 1;
        multiplierRow = selectedRow;
    }
    if (selectedRow == asiRow && stepMultiplier > 100) stepMultiplier = 1;
}

const StepPolicy flightLogStepPolicy = {
    .cycle = {1, 10, 100, 1000}, .labels = {"X1", "X10", "X100", "X1000"}, .fixup = flightLogSteps};

}  // namespace

// .changed = saveSettings stores each edited value at once.
const SetupPage flightLogSetup = {
    .subtitle = "FLIGHT LOG",
    .rows = flightLogRows,
    .parentRow = 0,
    .changed = saveSettings,
    .rowCount = setupRowCount(flightLogRows),
    .steps = &flightLogStepPolicy,
    .name = "flightLogPage",
    .handler = flightLogPage,
    .open = openFlightLog,
    .reached = "main menu, cell 0",
    .doc = "flightLogCount is read from SDCARD\\FLTLOG.EFL when the page opens; key 3 steps the RPM rows up to X1000 "
           "and the airspeed row up to X100",
};

void flightLogPage() { runSetupPage(flightLogSetup); }

// multiplierRow is set to the highlighted row, so the first fixup sees no row change.
void openFlightLog() {
    loadFlightLog();
    openSetupPage(flightLogPage);
    multiplierRow = 0;
}

// Sets the page state by hand instead of through openSetupPage, so the row given by the caller
// stays highlighted; multiplierRow matches it for the same reason as in openFlightLog.
void backToFlightLog(uint8_t row) {
    loadFlightLog();
    selectedRow = row;
    multiplierRow = row;
    editMode = 0;
    listTop = 0;
    stepMultiplier = 1;
    currentPage = flightLogPage;
}
