/*
 * Keeps the flight, up/down timer and engine-time counters and formats them as text. Each call to
 * countEngineTime is one slow block and advances the Hobbs hundredths and the maintenance
 * countdown of the working state, raising retainedStateDirty on each step. countFlightTime adds a
 * second to both flight counts, and the format functions only read the counters.
 */
#include "records/timer_state.h"

#include <cstdio>

#include "records/records.h"
#include "records/working_state.h"

uint32_t flightTimeSeconds;
uint32_t flightSecondsFlown;
uint32_t timerSeconds;
uint32_t timerPreset;
uint8_t timerOn;
uint8_t timerUp;
uint8_t timerRunning;
uint8_t hobbsSecondCounter;
uint8_t maintenanceSecondCounter;
uint8_t retainedStateDirty;

void countEngineTime() {
    // The pre-increment makes 36 calls per hundredth: the counter runs 1..35 and wraps to 0 on the
    // 36th. The hours stop rising at 10000.
    if (++hobbsSecondCounter > 35) {
        hobbsSecondCounter = 0;
        if (++hobbsHundredths > 99) {
            hobbsHundredths = 0;
            if (hobbsHours < 10000) hobbsHours++;
        }
        retainedStateDirty = 1;
    }
    if (++maintenanceSecondCounter > 59) {
        maintenanceSecondCounter = 0;
        // At 0:00 the countdown stays there; otherwise it takes a minute and borrows an hour at
        // minute 0, so 2:00 becomes 1:59.
        if (maintenanceHours != 0 || maintenanceMinutes != 0) {
            if (maintenanceMinutes > 0) {
                maintenanceMinutes--;
            } else {
                maintenanceHours--;
                maintenanceMinutes = 59;
            }
        }
        retainedStateDirty = 1;
    }
    // The unit would store its retained memory here.
    if (retainedStateDirty) retainedStateDirty = 0;
}


void formatTimerText(char* text, size_t size) {
    // Example: 3725 seconds gives "1:02:05".
    std::snprintf(text, size, "%1d:%02d:%02d", (int)(timerSeconds / 3600), (int)(timerSeconds / 60 % 60),
                  (int)(timerSeconds % 60));
}

void formatFlightTime(char* text, size_t size, bool blinkOff) {
    std::snprintf(text, size, blinkOff ? "%d %02d" : "%d:%02d", (int)(flightTimeSeconds / 3600),
                  (int)(flightTimeSeconds / 60 % 60));
}

void countFlightTime() {
    flightTimeSeconds++;
    flightSecondsFlown++;
}

void formatHobbsTime(char* out, size_t size, uint32_t hours, uint32_t hundredths) {
    if (hundredths > 99) hundredths = 99;
    // MINUTES shows the part of an hour as minutes: 50 hundredths are 30 minutes.
    if (unitSettings.hobbsHourFormat == 1) std::snprintf(out, size, "%u:%02u", (unsigned)hours, (unsigned)(hundredths * 60 / 100));
    else std::snprintf(out, size, "%u.%u", (unsigned)hours, (unsigned)(hundredths / 10));
}

void formatHobbs(char* out, size_t size) { formatHobbsTime(out, size, hobbsHours, hobbsHundredths); }
