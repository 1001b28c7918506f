/*
 * Builds GaugeReading records for the gauge screens. Each reader fills a label, formatted text,
 * unit, display scale, limits, state, absent flag and insets from the unit settings and the live
 * value globals. copyFieldText bounds every copy from a fixed-size settings field, so a field with
 * no terminator still yields a terminated string. Most readers take their state from limitState
 * through stateOf, while volts and OAT use their own state functions. analogChannelsInUse lists
 * the analog slots a screen should show, in slot order.
 */
#include "ems/gauge_readings.h"

#include <cstdio>
#include <cstring>

#include "airdata/airdata.h"
#include "airdata/oat_text.h"
#include "ems/analog_inputs.h"
#include "ems/ecu_data.h"
#include "ems/thermocouples.h"
#include "ems/volts.h"
#include "gfx/value_box.h"
#include "platform/host_flags.h"
#include "records/records.h"

// Copies until a zero byte, size bytes of field, or dstSize - 1 bytes, whichever comes first, and
// always terminates. With a zero dstSize nothing is written. Example: an 8-byte field "OIL P"
// copied into a 4-byte dst gives "OIL".
void copyFieldText(char* dst, size_t dstSize, const char* field, size_t size) {
    if (dstSize == 0) return;
    size_t n = 0;
    while (n < size && n + 1 < dstSize && field[n] != 0) n++;
    std::memcpy(dst, field, n);
    dst[n] = 0;
}

// Both sizes come from the array types themselves, so neither the source nor the destination can
// be overrun.
template <size_t N, size_t M>
static void copyLabel(char (&dst)[N], const char (&field)[M]) {
    copyFieldText(dst, N, field, M);
}

// Unit 0 gives bar, units 1 and 2 give psi, and any larger unit falls back to bar.
const char* pressureUnitLabel(uint8_t unit) {
    static const char* const labels[3] = {"bar", "psi", "psi"};
    return labels[unit < 3 ? unit : 0];
}

// A unit setting of 1 gives the Fahrenheit label; any other value gives Celsius.
const char* engineTempUnitLabel() { return unitSettings.engineTempUnit == 1 ? "\xB0" "F" : "\xB0" "C"; }

static void setUnit(GaugeReading& r, const char* unit) { copyFieldText(r.unit, sizeof r.unit, unit, sizeof r.unit); }

// The scale and the five limits of a channel record.
template <typename Channel>
static void setLimits(GaugeReading& r, const Channel& c) {
    r.min = c.displayMin;
    r.max = c.displayMax;
    r.lowAlarm = c.lowAlarm;
    r.lowCaution = c.lowCaution;
    r.highCaution = c.highCaution;
    r.highAlarm = c.highAlarm;
}

static uint8_t stateOf(const GaugeReading& r) {
    return limitState(r.value, r.lowAlarm, r.highAlarm, r.lowCaution, r.highCaution);
}

// Tenths of an ampere while they fit "-9.9".."9.9", else whole amperes.
static void formatCurrent(char* text, size_t size, int32_t tenths, int32_t amps) {
    // Example: 57 tenths prints "5.7"; 123 tenths falls outside the range and prints the whole
    // amperes instead, e.g. "12".
    if (tenths >= -99 && tenths <= 99) std::snprintf(text, size, "%.1f", tenths * 0.1);
    else std::snprintf(text, size, "%d", (int)amps);
}

GaugeReading voltsReading() {
    // The reading is value-initialised, so any field not set below, such as unitShift, stays zero.
    GaugeReading r{};
    copyLabel(r.label, unitSettings.voltsLabel);
    formatVolts(r.text, sizeof r.text);
    setUnit(r, "V");
    r.value = volts;
    r.min = unitSettings.voltsDisplayMin;
    r.max = unitSettings.voltsDisplayMax;
    r.lowAlarm = unitSettings.voltsLowAlarm;
    r.lowCaution = unitSettings.voltsLowCaution;
    r.highCaution = unitSettings.voltsHighCaution;
    r.highAlarm = unitSettings.voltsHighAlarm;
    r.state = voltsState();
    r.absent = telmConnected == 0;
    r.valueInset = 15;
    return r;
}

GaugeReading oatReading() {
    GaugeReading r{};
    setUnit(r, oatUnitLabel());
    std::strcpy(r.label, "OAT");
    formatOat(r.text, sizeof r.text);
    r.value = oat;
    r.min = unitSettings.oatDisplayMin;
    r.max = unitSettings.oatDisplayMax;
    r.lowAlarm = r.lowCaution = unitSettings.oatLowAlarm;
    r.highAlarm = r.highCaution = unitSettings.oatHighAlarm;
    r.state = oatState();  // no caution band: red outside the alarm limits only
    r.absent = telmConnected == 0;
    r.valueInset = 17;
    return r;
}

GaugeReading mainCurrentReading() {
    GaugeReading r{};
    std::strcpy(r.label, "AMPS");
    setUnit(r, "A");
    formatCurrent(r.text, sizeof r.text, mainCurrentTenths, mainCurrent);
    setLimits(r, unitSettings.mainCurrentChannel);
    r.value = mainCurrent;
    r.state = stateOf(r);
    r.absent = telmConnected == 0;
    r.valueInset = 17;
    return r;
}

// "%d" in whole psi, else "%.1f" of tenths.
static void formatPressure(char* text, size_t size, int32_t value, uint8_t unit) {
    // Unit 1 prints whole values; units 0, 2 and any other print tenths, so 35 reads "3.5".
    if (unit == 1) std::snprintf(text, size, "%d", (int)value);
    else std::snprintf(text, size, "%.1f", value * 0.1);
}

GaugeReading fuelPressureReading() {
    const PressureChannel& c = unitSettings.fuelPressureChannel;
    GaugeReading r{};
    copyLabel(r.label, c.label);
    formatPressure(r.text, sizeof r.text, fuelPressure, c.unit);
    setUnit(r, pressureUnitLabel(c.unit));
    setLimits(r, c);
    r.value = fuelPressure;
    r.state = stateOf(r);
    // Fuel pressure is absent whenever the engine data is, unlike volts, OAT and main current,
    // which follow telmConnected.
    r.absent = engineDataAbsent();
    r.valueInset = 25;
    r.unitShift = 2;
    return r;
}

GaugeReading analogGaugeReading(uint8_t slot, uint8_t mode) {
    GaugeReading r{};
    // An out-of-range slot, like an unknown mode, returns the all-zero reading: empty label and
    // text, state 0 and absent false.
    if (slot >= analogSlots) return r;
    switch (mode) {
    case inputPressure: {
        const PressureChannel& c = unitSettings.pressureChannels[slot];
        copyLabel(r.label, c.label);
        formatPressure(r.text, sizeof r.text, pressure[slot], c.unit);
        setUnit(r, pressureUnitLabel(c.unit));
        setLimits(r, c);
        r.value = pressure[slot];
        r.valueInset = 25;
        r.unitShift = 2;
        break;
    }
    case inputTemperature: {
        const TemperatureChannel& c = unitSettings.temperatureChannels[slot];
        copyLabel(r.label, c.label);
        std::snprintf(r.text, sizeof r.text, "%d", (int)temperature[slot]);
        setUnit(r, engineTempUnitLabel());
        setLimits(r, c);
        r.value = temperature[slot];
        r.valueInset = 17;
        break;
    }
    case inputCurrent:
        std::strcpy(r.label, "AMPS");
        formatCurrent(r.text, sizeof r.text, currentTenths[slot], current[slot]);
        setUnit(r, "A");
        setLimits(r, unitSettings.currentChannels[slot]);
        r.value = current[slot];
        r.valueInset = 17;
        break;
    case inputGeneric: {
        const GenericChannel& c = unitSettings.genericChannels[slot];
        copyLabel(r.label, c.label);
        int32_t v = generic[slot];
        // A decimalPoint of 1 or 2 scales the raw value, so 1234 prints "123.4" or "12.34"; any
        // other value prints it whole.
        if (c.decimalPoint == 1) std::snprintf(r.text, sizeof r.text, "%.1f", v * 0.1);
        else if (c.decimalPoint == 2) std::snprintf(r.text, sizeof r.text, "%.2f", v * 0.01);
        else std::snprintf(r.text, sizeof r.text, "%d", (int)v);
        copyLabel(r.unit, c.unitLabel);
        setLimits(r, c);
        r.value = v;
        r.valueInset = 25;
        r.unitShift = 2;
        break;
    }
    default: return r;
    }
    // The state is computed only after the case has set the value and the limits.
    r.state = stateOf(r);
    // The UL POWER link carries the oil temperature and pressure (slots 0 and 1) only.
    r.absent = slot <= 1 ? engineDataAbsent() : telmConnected == 0;
    return r;
}

// Fills slots in slot order and returns the number of slots written.
uint8_t analogChannelsInUse(uint8_t (&slots)[4]) {
    bool ntc = unitSettings.chtProbe == 3;
    uint8_t n = 0;
    for (uint8_t slot = 0; slot < analogSlots; slot++) {
        if (analogInputMode(slot) == inputOff) continue;
        // With chtProbe 3, slot 2 is always left out, and slot 3 is too unless chtCount() is 1.
        // Example: with slots 0, 1 and 3 on and chtCount() 2, slots gets {0, 1} and the function
        // returns 2.
        if (ntc && (slot == 2 || (slot == 3 && chtCount() != 1))) continue;
        slots[n++] = slot;
    }
    return n;
}
