#include "ems/alarm_check.h"

#include "airdata/airdata.h"
#include "ems/analog_inputs.h"
#include "ems/engine_speed.h"
#include "ems/manifold_pressure.h"
#include "ems/volts.h"
#include "gfx/palette.h"
#include "gfx/primitives.h"
#include "gfx/text.h"
#include "nav/leg_progress.h"
#include "records/alarm_words.h"
#include "records/records.h"
#include "ui/kit/page.h"

char alarmMessage[alarmMessageSize];
uint32_t alarmShown;

namespace {

// How the check presents an alarm it finds pending.
enum Presentation : uint8_t {
    withBox,       // the ALARM box and the lamp
    lampOnly,      // the lamp alone (G, a GENERIC analog input)
    waypointBox,   // the waypoint's own box, without the lamp
    notPresented,  // no message at all: passed over (an analog input that is OFF)
};

constexpr size_t labelChars = 6;  // a label field holds 7 bytes, of which a recalled image may fill all

// Appends up to `most` characters of part, stopping at its terminator; the text never outgrows
// the message buffer.
void append(char* text, const char* part, size_t most = alarmMessageSize) {
    size_t n = 0;
    while (n < alarmMessageSize - 1 && text[n] != 0) n++;
    for (size_t i = 0; i < most && part[i] != 0 && n < alarmMessageSize - 1; i++) text[n++] = part[i];
    text[n] = 0;
}

// "<label><what> LOW" or "<label><what> HIGH"; label may be a settings field without a terminator.
Presentation lowOrHigh(char* text, const char* label, const char* what, bool low) {
    append(text, label, labelChars);
    append(text, what);
    append(text, low ? " LOW" : " HIGH");
    return withBox;
}

// The low word applies when the value is below an enabled low alarm; otherwise the alarm was
// raised by its high limit.
bool belowLow(int64_t value, int64_t lowAlarm, uint8_t lowAlarmOn) {
    return lowAlarmOn == 1 && value < lowAlarm;
}

Presentation airspeed(char* text) {
    // The low speed only counts in flight (the airspeed step raises it only then).
    bool low = belowLow(indicatedAirspeed, unitSettings.vs1, unitSettings.vsAlarmOn) && flightActive == 1;
    return lowOrHigh(text, "", "AIRSPEED", low);
}
Presentation rpm1Alarm(char* text) {
    bool low = belowLow(rpm1, unitSettings.rpm1LowAlarm, unitSettings.rpm1LowAlarmOn);
    return lowOrHigh(text, unitSettings.rpm1Label, " RPM", low);
}
Presentation rpm2Alarm(char* text) {
    bool low = belowLow(rpm2, unitSettings.rpm2LowAlarm, unitSettings.rpm2LowAlarmOn);
    return lowOrHigh(text, unitSettings.rpm2Label, " RPM", low);
}
Presentation mapAlarm(char* text) {
    return lowOrHigh(text, "", "MAP", belowLow(map, unitSettings.mapLowAlarm, unitSettings.mapLowAlarmOn));
}
Presentation voltsAlarm(char* text) {
    bool low = belowLow(volts, unitSettings.voltsLowAlarm, unitSettings.voltsLowAlarmOn);
    return lowOrHigh(text, "", "VOLTS", low);
}
Presentation oatAlarm(char* text) {
    return lowOrHigh(text, "", "OAT", belowLow(oat, unitSettings.oatLowAlarm, unitSettings.oatLowAlarmOn));
}
Presentation fuelPressureAlarm(char* text) {
    const PressureChannel& c = unitSettings.fuelPressureChannel;
    return lowOrHigh(text, "", " FUEL PRESSURE", belowLow(fuelPressure, c.lowAlarm, c.lowAlarmOn));
}
Presentation mainCurrentAlarm(char* text) {
    const CurrentChannel& c = unitSettings.mainCurrentChannel;
    return lowOrHigh(text, "", "CURRENT", belowLow(mainCurrent, c.lowAlarm, c.lowAlarmOn));
}
Presentation waypointReached(char* text) {
    append(text, "WAYPOINT REACHED");
    return waypointBox;
}
Presentation gForceAlarm(char*) { return lampOnly; }

// An analog input by the mode it is in now; a mode outside 1..4 is OFF, which has no message.
Presentation analogAlarm(uint8_t slot, char* text) {
    switch (analogInputMode(slot)) {
        case inputPressure: {
            const PressureChannel& c = unitSettings.pressureChannels[slot];
            return lowOrHigh(text, c.label, " PRESSURE", belowLow(pressure[slot], c.lowAlarm, c.lowAlarmOn));
        }
        case inputTemperature: {
            const TemperatureChannel& c = unitSettings.temperatureChannels[slot];
            return lowOrHigh(text, c.label, " TEMP", belowLow(temperature[slot], c.lowAlarm, c.lowAlarmOn));
        }
        case inputCurrent: {
            const CurrentChannel& c = unitSettings.currentChannels[slot];
            return lowOrHigh(text, "", "CURRENT", belowLow(current[slot], c.lowAlarm, c.lowAlarmOn));
        }
        case inputGeneric: return lampOnly;
        default: return notPresented;
    }
}
template <uint8_t slot>
Presentation analogSlot(char* text) {
    return analogAlarm(slot, text);
}

struct AlarmEntry {
    uint32_t bit;
    const char* text;                    // the message, when it never changes
    Presentation (*compose)(char* text);  // else writes it (into an empty text) and says how to present it
};

// Most important first: the first pending bit of this order is presented.
const AlarmEntry alarmOrder[] = {
    {alarmAirspeed, nullptr, airspeed},
    {alarmFuelLevel1, "FUEL LEVEL 1", nullptr},
    {alarmFuelLevel2, "FUEL LEVEL 2", nullptr},
    {alarmRpm1, nullptr, rpm1Alarm},
    {alarmRpm2, nullptr, rpm2Alarm},
    {alarmEgtCht, "EGT/CHT HIGH", nullptr},
    {alarmMap, nullptr, mapAlarm},
    {alarmVolts, nullptr, voltsAlarm},
    {alarmOat, nullptr, oatAlarm},
    {alarmFuelPressure, nullptr, fuelPressureAlarm},
    {alarmMainCurrent, nullptr, mainCurrentAlarm},
    {alarmWaypointReached, nullptr, waypointReached},
    {alarmGForce, nullptr, gForceAlarm},
    {alarmAirTempSensor, "AIR TEMP SENSOR FAULT", nullptr},
    {alarmThrottleSensor, "THROTTLE POS SENSOR FAULT", nullptr},
    {alarmMapSensor, "MAP SENSOR FAULT", nullptr},
    {alarmOilTempSensor, "OIL TEMP SENSOR FAULT", nullptr},
    {alarmTurboSensor, "TURBO BOOST SENSOR FAULT", nullptr},
    {alarmPosSyncSensor, "POS-/SYNC SENSOR FAULT", nullptr},
    {alarmAnalogSlot(0), nullptr, analogSlot<0>},
    {alarmAnalogSlot(1), nullptr, analogSlot<1>},
    {alarmAnalogSlot(2), nullptr, analogSlot<2>},
    {alarmAnalogSlot(3), nullptr, analogSlot<3>},
};

// The box of the alarm and waypoint messages: measured on the message, the heading line over it.
void drawMessageBox(const char* heading, size_t headingSize, const char* message) {
    if (mainScreenHandler == nullptr || currentPage != mainScreenHandler) return;
    int16_t v = displayPage < 5 ? -47 : 0;  // raised over the flight layouts 0..4
    drawText(240, (int16_t)(v + 136), message, 12, alignCentre, colourWhite);
    int16_t left = textStartX, right = textEndX;
    drawFrame((int16_t)(left - 5), (int16_t)(v + 113), (int16_t)(right + 5), (int16_t)(v + 159), colourWhite);
    fillBox((int16_t)(left - 4), (int16_t)(v + 114), (int16_t)(right + 4), (int16_t)(v + 158), colourRed);
    drawTextField(240, (int16_t)(v + 115), heading, headingSize, 12, alignCentre, colourWhite);
    drawText(240, (int16_t)(v + 136), message, 12, alignCentre, colourWhite);
}

}  // namespace

void drawAlarmBox(const char* message) { drawMessageBox("ALARM", sizeof "ALARM", message); }

void runAlarmCheck() {
    alarmLamp = 0;
    alarmShown = 0;
    alarmMessage[0] = 0;
    uint32_t pending = alarmFlags & ~alarmAcknowledged;
    if (pending == 0) return;
    for (const AlarmEntry& entry : alarmOrder) {
        if ((pending & entry.bit) == 0) continue;
        char text[alarmMessageSize] = "";
        Presentation how = withBox;
        if (entry.compose) how = entry.compose(text);
        else append(text, entry.text);
        if (how == notPresented) continue;
        alarmShown = entry.bit;
        if (how == withBox) {
            append(alarmMessage, text);
            drawAlarmBox(text);
        } else if (how == waypointBox) {
            append(alarmMessage, text);
            // The name of the waypoint reached over the message; the name field may be full.
            drawMessageBox(activeWaypointName, waypointNameSize - 1, text);
        }
        alarmLamp = how == waypointBox ? 0 : 1;
        if (keyCode != 0) {
            // A key acknowledges the alarm; the G alarm is cleared instead, so that the next G
            // change still beyond its limit raises it again.
            if (entry.bit == alarmGForce) clearAlarm(alarmGForce);
            else alarmAcknowledged |= entry.bit;
            keyCode = 0;
        }
        return;
    }
}
