/*
 * HOBBS TIME is a five-digit page: four digits of hours, a point, then tenths. It opens with the
 * present time loaded into the digits. Its finish callback stores hours and hundredths, restarts
 * the second counter, saves, and returns to TIMERS SETUP row 2. openSetHobbsTime routes through
 * the code page first whenever a code is set.
 */
#include "records/pages/hobbs_time_page.h"

#include "records/pages/hobbs_code_entry_page.h"
#include "records/pages/timers.h"
#include "records/persistence.h"
#include "records/records.h"
#include "records/timer_state.h"
#include "records/working_state.h"

namespace {

void storeHobbsTime() {
    hobbsHours = (uint16_t)joinEditDigits(4);
    // Hundredths are kept in steps of ten: a tenths digit of 7 stores 70, and a digit above 9
    // stores 90.
    hobbsHundredths = (uint8_t)(editDigits[4] > 9 ? 90 : editDigits[4] * 10);
    // The new time starts a fresh second count, so seconds from before the edit are not added to
    // it.
    hobbsSecondCounter = 0;
    saveHobbs();
    backToTimersSetup(2);
}

// pointAfter = 3 puts the decimal point after the fourth digit, at x 265, between the hour digits
// (up to 245) and the tenths (276).
const DigitPage page = {
    .title = "TIMERS SETUP",
    .subtitle = "HOBBS TIME",
    .lines = {"USE THE ROTARY CONTROL", "TO ADJUST THE HOBBS TIME"},
    .count = 5,
    .x = {185, 205, 225, 245, 276},
    .align = 1,
    .pointAfter = 3,
    .pointX = 265,
    .backRow = 2,
    .finish = storeHobbsTime,
};

}  // namespace

void hobbsTimePage() { runDigitPage(page); }

void openHobbsTime() {
    loadHobbsDigits();
    openDigitPage(hobbsTimePage);
}

// A code of 0 means no code is set.
void openSetHobbsTime() {
    if (unitSettings.hobbsCode != 0) openHobbsCodeEntry();
    else openHobbsTime();
}

const SetupPage hobbsTimeEntry = {
    .title = "TIMERS SETUP",
    .subtitle = "HOBBS TIME",
    .name = "hobbsTimePage",
    .handler = hobbsTimePage,
    .open = openHobbsTime,
    .reached = "TIMERS SETUP, SET HOBBS TIME (after the code while one is set)",
    .doc = "four hour digits (up to 9999) and tenths; the knob steps the red digit 0..9, a push moves to the next; "
           "after the tenths the time is stored (hundredths = tenths x 10) and TIMERS SETUP shows row 2",
};
