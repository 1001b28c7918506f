/*
 * The ERASE FLIGHT LOG confirmation offers two choices: the first keeps the log and the second
 * erases it from the card. Both return to FLIGHT LOG at row 2.
 */
#include "records/pages/erase_flight_log_page.h"

#include "gfx/icon_data.h"
#include "records/pages/flight_log.h"
#include "records/pages/flight_log_page.h"
#include "ui/kit/file_error_page.h"

namespace {

void eraseChosen() {
    // Row 2 is set before the result page is shown, so leaving DONE or FILE ERROR lands on FLIGHT
    // LOG at that row.
    backToFlightLog(2);
    if (eraseFlightLog()) showDone(flightLogPage);
    else showFileError(flightLogPage);
}

void keepChosen() { backToFlightLog(2); }

const ChoicePage erasePage = {
    .title = "FLIGHT LOG",
    .subtitle = "ERASE FLIGHT LOG",
    .lines = {"ARE YOU SURE YOU WANT TO", "ERASE THE FLIGHT LOG"},
    .lineY = {100, 120},
    .picture = &iconWarning,
    .pictureX = 45,
    .pictureY = 95,
    .captionY = 200,
    .onSecond = eraseChosen,
    .secondShowsDone = 0,
    .onFirst = keepChosen,
};

}  // namespace

void eraseFlightLogPage() { runChoicePage(erasePage); }

void openEraseFlightLog() { openChoicePage(eraseFlightLogPage); }

const SetupPage eraseFlightLogEntry = {
    .title = "FLIGHT LOG",
    .subtitle = "ERASE FLIGHT LOG",
    .name = "eraseFlightLogPage",
    .handler = eraseFlightLogPage,
    .open = openEraseFlightLog,
    .reached = "FLIGHT LOG, ERASE FLIGHT LOG",
    .doc = "NO/YES; YES writes 100 erased entries over SDCARD\\FLTLOG.EFL, sets the flight time to 0:00 and shows "
           "DONE; FILE ERROR without a card or when the write fails (nothing erased); either way FLIGHT LOG at row 2",
};
