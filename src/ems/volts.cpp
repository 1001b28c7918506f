#include "ems/volts.h"

#include <cstdio>

#include "gfx/value_box.h"
#include "records/records.h"

uint16_t volts;

void formatVolts(char* text, size_t size) { std::snprintf(text, size, "%.1f", volts * 0.1); }

uint8_t voltsState() {
    return limitState(volts, unitSettings.voltsLowAlarm, unitSettings.voltsHighAlarm, unitSettings.voltsLowCaution,
                      unitSettings.voltsHighCaution);
}
