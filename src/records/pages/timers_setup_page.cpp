/*
 * Describes TIMERS SETUP as a SetupPage table for runSetupPage. Each row either opens another page
 * or edits a number, a named choice or an on/off field in unitSettings. Every change is followed
 * by saveSettings. Number rows use the multiplier cycle from timersSteps, and the page is reached
 * from main menu cell 10.
 */
#include "records/pages/timers_setup_page.h"

#include <cstdio>
#include <cstdlib>

#include "nav/clock.h"
#include "records/pages/airframe_timer_page.h"
#include "records/pages/current_code_page.h"
#include "records/pages/hobbs_code_entry_page.h"
#include "records/pages/hobbs_time_page.h"
#include "records/pages/maintenance_timer_page.h"
#include "records/pages/set_clock_page.h"
#include "records/persistence.h"
#include "records/records.h"

namespace {

// The names are indexed by the stored value, so each choice row's max is the count of its names
// minus one.
const char* const hobbsFormats[] = {"DECIMAL", "MINUTES"};
const char* const startRules[] = {"POWER", "RPM 1", "RPM 2"};
const char* const clockSources[] = {"INTERNAL RTC", "GPS"};

// "+05:30" or "-13:00": the offset's hours and minutes, signed.
void utcOffsetText(char* out, size_t size) {
    int32_t offset = unitSettings.utcOffset;
    // The sign is printed on its own so that the division and the remainder work on a positive
    // count: -330 gives "-05:30".
    int32_t minutes = std::abs(offset);
    std::snprintf(out, size, "%c%02d:%02d", offset < 0 ? '-' : '+', (int)(minutes / 60), (int)(minutes % 60));
}

// A row's position here is the index other pages return to; SET UTC DATE & TIME is row 0.
const SetupRow timersRows[] = {
    {.label = "SET UTC DATE & TIME", .kind = rowAction, .action = openSetClock,
     .doc = "push: SET UTC DATE & TIME with the present UTC date and time"},
    {.label = "UTC OFFSET: ", .kind = rowNumber, .field = SETUP_FIELD(unitSettings, utcOffset), .min = -780, .max = 780,
     .step = 30, .format = utcOffsetText, .end = endStop,
     .doc = "-13:00..+13:00 in steps of 30 minutes (stored in minutes), stops"},
    {.label = "SET HOBBS TIME", .kind = rowAction, .action = openSetHobbsTime,
     .doc = "push: HOBBS TIME, behind ENTER HOBBS CODE while unitSettings.hobbsCode is not 0"},
    {.label = "CHANGE HOBBS CODE", .kind = rowAction, .action = openCurrentCode,
     .doc = "push: ENTER CURRENT HOBBS CODE, then ENTER NEW CODE and CONFIRM NEW CODE"},
    {.label = "HOBBS HOUR: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, hobbsHourFormat), .max = 1,
     .names = hobbsFormats},
    {.label = "SET MAINTENANCE TIMER", .kind = rowAction, .action = openMaintenanceTimer,
     .doc = "push: MAINTENANCE TIMER, the hours left (the minutes become 0)"},
    {.label = "HOBBS/MAINTENANCE TIMER START: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, timerStartRule),
     .max = 2, .names = startRules},
    {.label = "HOBBS MINIMUM RPM: ", .kind = rowNumber, .field = SETUP_FIELD(unitSettings, hobbsMinRpm), .min = 100,
     .max = 99000},
    {.label = "SET AIRFRAME INSPECTION TIMER", .kind = rowAction, .action = openAirframeTimer,
     .doc = "push: AIRFRAME TIMER, its hours (the minutes become 0)"},
    {.label = "EFIS FLIGHT TIMER DISPLAY: ", .kind = rowOnOff, .field = SETUP_FIELD(unitSettings, flightTimerDisplay)},
    {.label = "RTC SOURCE: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, rtcSource), .max = 1,
     .names = clockSources},
};

// The multipliers the page cycles through, each shown with its label.
const StepPolicy timersSteps = {.cycle = {1, 10, 100, 1000}, .labels = {"X1", "X10", "X100", "X1000"}};

}  // namespace

const SetupPage timersSetup = {
    .subtitle = "TIMERS SETUP",
    .rows = timersRows,
    .parentRow = 10,
    .changed = saveSettings,
    .rowCount = setupRowCount(timersRows),
    .steps = &timersSteps,
    .name = "timersSetupPage",
    .handler = timersSetupPage,
    .open = openTimersSetup,
    .reached = "main menu, cell 10",
};

// Runs once per frame as the current page.
void timersSetupPage() { runSetupPage(timersSetup); }

void openTimersSetup() { openSetupPage(timersSetupPage); }
