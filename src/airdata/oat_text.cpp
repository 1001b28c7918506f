#include "airdata/oat_text.h"

#include <cstdio>

#include "airdata/airdata.h"
#include "gfx/value_box.h"
#include "records/records.h"

// The OAT unit picks a label and a limit; a value beyond the two reads as degrees C, the default.
static uint8_t oatUnitIndex() { return unitSettings.oatUnit == 1 ? 1 : 0; }

void formatOat(char* text, size_t size) {
    int16_t limit = oatUnitIndex() == 1 ? 300 : 150;
    if (oat > limit) std::snprintf(text, size, "---");
    else std::snprintf(text, size, "%d", (int)oat);
}

uint8_t oatState() {
    int16_t low = unitSettings.oatLowAlarm, high = unitSettings.oatHighAlarm;
    bool alarm = (unitSettings.oatLowAlarmOn != 0 && oat < low) || (unitSettings.oatHighAlarmOn != 0 && oat > high);
    return alarm ? valueAlarm : valueNormal;
}

const char* oatUnitLabel() {
    static const char* const labels[2] = {"\xB0" "C", "\xB0" "F"};
    return labels[oatUnitIndex()];
}
