/*
 * Keeps the bus voltage in tenths of a volt. Each frame it takes the ECU lane's supply voltage or
 * a filtered reading of the volts input, then updates the min/max records (saving on every change)
 * and the volts alarm. formatVolts and voltsState only read the stored value.
 */
#include "ems/volts.h"

#include <cstdio>

#include "ems/ecu_data.h"
#include "gfx/value_box.h"
#include "records/alarm_words.h"
#include "records/numeric.h"
#include "records/persistence.h"
#include "records/records.h"
#include "records/sensor_inputs.h"

uint16_t volts;
uint32_t voltsFilterSum;

void processVolts() {
    if (ecuIsSource()) {
        volts = saturateUint16(truncateToInt32(selectedEcuLane().supplyVolts * 10.0f));
    } else {
        // Each frame closes a quarter of the gap to the reading.
        voltsFilterSum = (voltsFilterSum * 3 + (uint32_t)sensorInputs.voltsRaw * 4) / 4;
        // The sum holds four times the filtered count. From 0 with a raw reading of 1000, the sum
        // becomes 1000 (reading 250), then 1750 (reading 437).
        uint64_t reading = voltsFilterSum / 4;
        // 0.8862 hundredths of a volt per count at 100 %; 64 bits, as a full-scale reading
        // passes 32 bits above 118 %.
        volts = saturateUint16(roundTenth((int32_t)(reading * 8862 * calibration.voltsCalFactor / 1000000)));
    }

    if (volts < minMax.minVolts) {
        minMax.minVolts = volts;
        saveMinMax();
    }
    if (volts > minMax.maxVolts) {
        minMax.maxVolts = volts;
        saveMinMax();
    }
    // Both limits are strict, so a voltage equal to a limit does not alarm.
    bool high = volts > unitSettings.voltsHighAlarm && unitSettings.voltsHighAlarmOn == 1;
    bool low = volts < unitSettings.voltsLowAlarm && unitSettings.voltsLowAlarmOn == 1;
    setAlarm(alarmVolts, high || low);
}

void formatVolts(char* text, size_t size) { std::snprintf(text, size, "%.1f", volts * 0.1); }

uint8_t voltsState() {
    return limitState(volts, unitSettings.voltsLowAlarm, unitSettings.voltsHighAlarm, unitSettings.voltsLowCaution,
                      unitSettings.voltsHighCaution);
}
