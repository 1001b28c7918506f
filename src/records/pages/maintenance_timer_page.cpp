/*
 * MAINTENANCE TIMER is a three-digit hours page opened with the present hours in its digits. Its
 * finish callback sets the timer to whole hours, restarts its second count, saves the timers and
 * returns to TIMERS SETUP row 5.
 */
#include "records/pages/maintenance_timer_page.h"

#include "records/pages/timers.h"
#include "records/persistence.h"
#include "records/timer_state.h"
#include "records/working_state.h"

namespace {

void storeMaintenanceTimer() {
    // Three digits give up to 999 hours; minutes and seconds restart at 0, so the timer holds
    // whole hours.
    maintenanceHours = (uint16_t)joinEditDigits(3);
    maintenanceMinutes = 0;
    maintenanceSecondCounter = 0;
    // Saved together with the Hobbs data through saveHobbs.
    saveHobbs();
    backToTimersSetup(5);
}

// 5 is the TIMERS SETUP row that BACK returns to.
const DigitPage page =
    hoursDigitPage("MAINTENANCE TIMER", "TO ADJUST THE MAINTENANCE TIMER", nullptr, 5, storeMaintenanceTimer);

}  // namespace

void maintenanceTimerPage() { runDigitPage(page); }

void openMaintenanceTimer() { openHoursPage(maintenanceTimerPage, maintenanceHours); }

const SetupPage maintenanceTimerEntry = {
    .title = "TIMERS SETUP",
    .subtitle = "MAINTENANCE TIMER",
    .name = "maintenanceTimerPage",
    .handler = maintenanceTimerPage,
    .open = openMaintenanceTimer,
    .reached = "TIMERS SETUP, SET MAINTENANCE TIMER",
    .doc = "three digits of hours (up to 999); after the third the timer is that many hours and 0 minutes, and "
           "TIMERS SETUP shows row 5",
};
