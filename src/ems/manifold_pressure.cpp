/*
 * Produces the manifold pressure each frame. The pressure comes either from the selected ECU lane
 * or from the MAP sensor, which passes through offset, failure test, optional filter and scaling.
 * processMap then converts it to the chosen unit, widens the stored min/max and sets the MAP
 * alarm.
 */
#include "ems/manifold_pressure.h"

#include "ems/ecu_data.h"
#include "records/alarm_words.h"
#include "records/numeric.h"
#include "records/persistence.h"
#include "records/records.h"
#include "records/sensor_inputs.h"

int16_t mapMb;
int16_t map;
uint16_t mapReading;
uint32_t mapFilterSum;

enum : uint8_t { mapFilterNone = 0, mapFilterFast = 1, mapFilterSlow = 2 };

// Millibars from the sensor: offset, failed-sensor test, filter, scale.
static int16_t sensorMillibars() {
    mapReading = sensorInputs.mapRaw;
    int32_t x = (int32_t)sensorInputs.mapRaw + calibration.mapCalOffset;
    // A failed reading returns before the filter, so mapFilterSum keeps its last value.
    if (x < 165) return 0;  // sensor absent or failed
    // After the 175 is added, counts times 100/167 give millibars. For example, x = 165 gives 340
    // counts, which is 203 mb.
    uint32_t counts = (uint32_t)x + 175;
    if (unitSettings.mapFilter == mapFilterFast) {
        // FAST keeps twice the filtered value: the new value is the mean of the old value and this
        // reading.
        mapFilterSum = (counts * 2 + mapFilterSum) / 2;
        counts = mapFilterSum / 2;
    } else if (unitSettings.mapFilter == mapFilterSlow) {
        // SLOW keeps four times the filtered value: the new value is three quarters of the old
        // value plus one quarter of this reading.
        mapFilterSum = (mapFilterSum * 3 + counts * 4) / 4;
        counts = mapFilterSum / 4;
    }
    return saturateInt16((int64_t)counts * 100 / 167);
}

void processMap() {
    mapMb = ecuIsSource() ? selectedEcuLane().mapMb : sensorMillibars();
    if (unitSettings.mapUnit == 1) {
        // Tenths of inHg; a negative pressure (only an ECU could send one) reads 0.
        int64_t inHg = (int64_t)mapMb * 100000 / 338639;
        map = (int16_t)(inHg < 0 ? 0 : inHg);
    } else {
        map = mapMb;
    }

    // Each new extreme is saved at once, in the same unit as map.
    if (map > minMax.maxMap) {
        minMax.maxMap = map;
        saveMinMax();
    }
    if (map < minMax.minMap) {
        minMax.minMap = map;
        saveMinMax();
    }
    bool low = map < unitSettings.mapLowAlarm && unitSettings.mapLowAlarmOn == 1;
    bool high = map > unitSettings.mapHighAlarm && unitSettings.mapHighAlarmOn == 1;
    // The alarm is raised only while mapDisplay is 1, whatever the limits say.
    setAlarm(alarmMap, unitSettings.mapDisplay == 1 && (low || high));
}
