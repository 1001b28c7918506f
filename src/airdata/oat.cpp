// Outside air temperature, its records and its alarm; runs every frame.
#include "airdata/airdata.h"
#include "records/alarm_words.h"
#include "records/persistence.h"
#include "records/records.h"

uint16_t oatRaw;
int16_t oatCelsius;
int16_t oat;

// Integer math truncates: oatRaw 1800 gives 1800 * 1612 / 10000 = 290 K, minus 273 is 17 C before
// the calibration offset. The product is formed in 32 bits so it cannot overflow 16 bits.
void processOat() {
    // 0.1612 kelvin per count.
    oatCelsius = (int16_t)((int32_t)oatRaw * 1612 / 10000 - 273 + calibration.oatCalOffset);
    oat = unitSettings.oatUnit == 1 ? celsiusToFahrenheit(oatCelsius) : oatCelsius;

    if (oat < minMax.minOat) {
        minMax.minOat = oat;
        saveMinMax();
    }
    if (oat > minMax.maxOat) {
        minMax.maxOat = oat;
        saveMinMax();
    }
    // The limits are compared with oat in the chosen unit, and each alarm counts only when its
    // switch is exactly 1.
    bool low = oat < unitSettings.oatLowAlarm && unitSettings.oatLowAlarmOn == 1;
    bool high = oat > unitSettings.oatHighAlarm && unitSettings.oatHighAlarmOn == 1;
    setAlarm(alarmOat, low || high);
}
