/*
 * The AIRFRAME TIMER setup page is a three-digit hours entry built from the shared digit-page
 * helpers. Once the third digit is entered, it stores the hours, zeroes the minutes, saves the
 * timer and returns to TIMERS SETUP row 8.
 */
#include "records/pages/airframe_timer_page.h"

#include "records/pages/timers.h"
#include "records/persistence.h"
#include "records/working_state.h"

namespace {

void storeAirframeTimer() {
    airframeHours = (uint16_t)joinEditDigits(3);
    // The minutes are cleared so that the timer reads exactly the entered whole hours.
    airframeMinutes = 0;
    saveAirframeTimer();
    backToTimersSetup(8);
}

const DigitPage page =
    hoursDigitPage("AIRFRAME TIMER", "TO ADJUST THE AIRFRAME", "INSPECTION TIMER", 8, storeAirframeTimer);

}  // namespace

void airframeTimerPage() { runDigitPage(page); }

// The digits are preloaded from the hours in use, so leaving them untouched stores the same hours
// again.
void openAirframeTimer() { openHoursPage(airframeTimerPage, airframeHours); }

const SetupPage airframeTimerEntry = {
    .title = "TIMERS SETUP",
    .subtitle = "AIRFRAME TIMER",
    .name = "airframeTimerPage",
    .handler = airframeTimerPage,
    .open = openAirframeTimer,
    .reached = "TIMERS SETUP, SET AIRFRAME INSPECTION TIMER",
    .doc = "three digits of hours (up to 999); after the third the timer is that many hours and 0 minutes, and "
           "TIMERS SETUP shows row 8",
};
