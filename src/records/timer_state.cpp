#include "records/timer_state.h"

#include <cstdio>

#include "records/records.h"
#include "records/working_state.h"

uint32_t flightTimeSeconds;
uint32_t timerSeconds;
uint32_t timerPreset;
uint8_t timerOn;
uint8_t timerUp;
uint8_t timerRunning;
uint8_t hobbsSecondCounter;
uint8_t maintenanceSecondCounter;
uint8_t retainedStateDirty;

void countEngineTime() {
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
    std::snprintf(text, size, "%1d:%02d:%02d", (int)(timerSeconds / 3600), (int)(timerSeconds / 60 % 60),
                  (int)(timerSeconds % 60));
}

void formatFlightTime(char* text, size_t size, bool blinkOff) {
    std::snprintf(text, size, blinkOff ? "%d %02d" : "%d:%02d", (int)(flightTimeSeconds / 3600),
                  (int)(flightTimeSeconds / 60 % 60));
}

void formatHobbsTime(char* text, size_t size) {
    if (unitSettings.hobbsHourFormat == 1) std::snprintf(text, size, "%u:%02d", (unsigned)hobbsHours, (int)hobbsHundredths);
    else std::snprintf(text, size, "%u.%d", (unsigned)hobbsHours, (int)(hobbsHundredths / 10));
}
