#include "ems/fuel_tanks.h"

#include <cstring>

#include "records/alarm_words.h"
#include "records/fuel_arrangement.h"
#include "records/records.h"
#include "records/sensor_inputs.h"

uint16_t fuelLevel1;
uint16_t fuelLevel2;
uint8_t tank1SenderFault;
uint8_t tank2SenderFault;
uint32_t tankFilterSum1;
uint32_t tankFilterSum2;

// One tank's settings, copied out of the packed record.
struct TankSettings {
    uint8_t mode;
    uint8_t filter;
    uint8_t lowAlarmOn;
    int32_t size;       // level units, at least 0
    int32_t lowAlarm;   // level units
    int16_t calibration[6];
    uint16_t reading;   // the sender's ADC counts
};

static int32_t notNegative(int16_t size) { return size < 0 ? 0 : size; }

static TankSettings tankSettings(uint8_t tank) {
    TankSettings s;
    if (tank == 1) {
        s = {unitSettings.tank1Mode, unitSettings.tank1Filter, unitSettings.tank1LowAlarmOn,
             notNegative(unitSettings.tank1Size), unitSettings.tank1LowAlarm, {}, sensorInputs.tank1Raw};
        std::memcpy(s.calibration, unitSettings.tank1Calibration, sizeof s.calibration);
    } else {
        s = {unitSettings.tank2Mode, unitSettings.tank2Filter, unitSettings.tank2LowAlarmOn,
             notNegative(unitSettings.tank2Size), unitSettings.tank2LowAlarm, {}, sensorInputs.tank2Raw};
        std::memcpy(s.calibration, unitSettings.tank2Calibration, sizeof s.calibration);
    }
    return s;
}

int32_t tankSize(uint8_t tank) { return tankSettings(tank).size; }

// The filtered reading: the sum holds it times the filter's weight and closes 1/weight of the gap
// each frame. A filter beyond HIGH reads as NONE.
static int64_t filtered(uint32_t& sum, uint8_t filter, uint16_t reading) {
    static constexpr uint64_t weights[4] = {1, 2, 8, 32};  // NONE, LOW, MEDIUM, HIGH
    if (filter == 0 || filter > 3) return reading;
    uint64_t w = weights[filter];
    uint64_t s = ((uint64_t)sum * (w - 1) + (uint64_t)reading * w) / w;
    sum = s > UINT32_MAX ? UINT32_MAX : (uint32_t)s;  // a sum set from outside can be anything
    return sum / w;
}

int32_t senderLevel(int64_t v, const int16_t (&c)[6], int32_t size) {
    if (size < 0) size = 0;
    int64_t f = (int64_t)size * 10 / 50;  // level units per fifth of the tank
    int k = 1;
    int64_t part;
    if (c[0] < c[5]) {  // the reading rises with the fuel
        if (v <= c[0]) return 0;
        if (v >= c[5]) return size;
        while (k < 5 && v >= c[k]) k++;
        // c[k - 1] <= v < c[k] (or c[0] < v): the step is never 0.
        part = f * (v - c[k - 1]) / (c[k] - c[k - 1]);
    } else {  // the reading falls with the fuel
        if (v >= c[0]) return 0;
        if (v <= c[5]) return size;
        while (k < 5 && c[k] >= v) k++;
        part = f * (c[k - 1] - v) / (c[k - 1] - c[k]);
    }
    return (int32_t)((int64_t)size * (k - 1) * 10 / 50 + part);
}

static void processTank(uint8_t tank, uint16_t& level, uint8_t& fault, uint32_t& sum, uint32_t alarmBit) {
    TankSettings s = tankSettings(tank);
    fault = 0;
    if (s.mode == tankSender) {
        // A failed sender still gives the level of its reading; the widgets show FAIL over it.
        fault = s.reading > tankSenderFailed ? 1 : 0;
        level = (uint16_t)senderLevel(filtered(sum, s.filter, s.reading), s.calibration, s.size);
    }
    // A mode beyond OFF (a recalled image) is no tank either.
    bool fitted = s.mode == tankSender || s.mode == tankCalculated;
    setAlarm(alarmBit, fitted && s.lowAlarmOn == 1 && level < s.lowAlarm);
}

void processTank1() { processTank(1, fuelLevel1, tank1SenderFault, tankFilterSum1, alarmFuelLevel1); }
void processTank2() { processTank(2, fuelLevel2, tank2SenderFault, tankFilterSum2, alarmFuelLevel2); }
