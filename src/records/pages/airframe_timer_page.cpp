#include "records/pages/airframe_timer_page.h"

#include "records/pages/timers.h"
#include "records/persistence.h"
#include "records/working_state.h"

namespace {

void storeAirframeTimer() {
    airframeHours = (uint16_t)joinEditDigits(3);
    airframeMinutes = 0;
    saveAirframeTimer();
    backToTimersSetup(8);
}

const DigitPage page = {
    .title = "TIMERS SETUP",
    .subtitle = "AIRFRAME TIMER",
    .lines = {"USE THE ROTARY CONTROL", "TO ADJUST THE AIRFRAME", "INSPECTION TIMER"},
    .lineY = {76, 94, 114},
    .count = 3,
    .x = {170, 190, 210},
    .align = 1,
    .unit = "HOURS",
    .unitX = 250,
    .unitY = 174,
    .backRow = 8,
    .finish = storeAirframeTimer,
};

}  // namespace

void airframeTimerPage() { runDigitPage(page); }

void openAirframeTimer() {
    splitEditDigits(airframeHours < 999 ? airframeHours : 999, 3);
    openDigitPage(airframeTimerPage);
}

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
