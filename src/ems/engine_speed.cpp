/*
 * Each frame, processRpm1 turns the RPM 1 source into the shown engine speed. It takes the
 * selected ECU lane's value when the ECU is the source, otherwise the pulse input. It then clamps
 * the value to 99999, rounds it to the configured increment and derives the percentage of full
 * scale. Finally it raises and saves the maximum record and sets the RPM 1 alarm, which stays off
 * while the display mode is OFF.
 */
#include "ems/engine_speed.h"

#include "ems/ecu_data.h"
#include "records/alarm_words.h"
#include "records/persistence.h"
#include "records/records.h"
#include "records/sensor_inputs.h"

int32_t rpm1;
int32_t rpm1Percent;
int32_t rpm2;
int32_t rpm2Percent;

static constexpr int64_t rpmLimit = 99999;
static constexpr int32_t increments[5] = {1, 5, 10, 50, 100};  // RPM, by rpm1Increment

enum : uint8_t { rpmDisplayRpm = 0, rpmDisplayOff = 2 };

// RPM from the pulse rate (pulses per minute; hundredths of a pulse per revolution). Above
// 50000 the input counts tens of pulses, extending its range.
static int64_t sensorRpm() {
    int64_t pulses = sensorInputs.rpm1Raw;
    // Example: a raw reading of 50500 gives (50500 - 50000) x 10 + 50000 = 55000 pulses per
    // minute.
    if (pulses > 50000) pulses = (pulses - 50000) * 10 + 50000;
    uint32_t perRev = unitSettings.rpm1PulsesPerRev;
    // Example: 6000 pulses per minute at a setting of 200 (2.00 pulses per revolution) gives 6000
    // x 100 / 200 = 3000 RPM; a setting of 0 gives 0 rather than dividing.
    return perRev == 0 ? 0 : pulses * 100 / perRev;
}

void processRpm1() {
    int64_t r = ecuIsSource() ? selectedEcuLane().rpm : sensorRpm();
    if (r > rpmLimit) r = rpmLimit;
    uint8_t step = unitSettings.rpm1Increment;
    int32_t increment = increments[step < 5 ? step : 0];
    // Rounds to the nearest increment: 2437 RPM at increment 50 gives (2437 + 25) / 50 = 49, then
    // 49 x 50 = 2450.
    rpm1 = (int32_t)((r + increment / 2) / increment * increment);
    uint32_t fullScale = unitSettings.rpm1FullScale;
    rpm1Percent = fullScale == 0 ? 0 : (int32_t)((int64_t)rpm1 * 100 / fullScale);

    int32_t shown = unitSettings.rpm1DisplayMode == rpmDisplayRpm ? rpm1 : rpm1Percent;
    if (shown > minMax.maxRpm1) {
        minMax.maxRpm1 = shown;
        saveMinMax();
    }
    bool low = unitSettings.rpm1LowAlarmOn == 1 && (int64_t)rpm1 < (int64_t)unitSettings.rpm1LowAlarm;
    bool high = unitSettings.rpm1HighAlarmOn == 1 && (int64_t)rpm1 > (int64_t)unitSettings.rpm1HighAlarm;
    setAlarm(alarmRpm1, unitSettings.rpm1DisplayMode != rpmDisplayOff && (low || high));
}
