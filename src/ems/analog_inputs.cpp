/*
 * Turns raw analog readings into displayed values for the four analog input slots and for the fuel
 * pressure and main current inputs. processAnalogInput sends each slot, by its mode, to one
 * channel processor. Each processor takes the raw count, or the ECU value where the ECU is the
 * source. It converts that value through a built-in sender curve, a fixed two-point line or the
 * channel's own table, then clamps it to the display range. The processor then stores the result
 * in the per-slot arrays and records a new extreme in minMax, saving it each time. Last, it sets
 * or clears the slot's alarm bit from the channel's enabled limits.
 */
#include "ems/analog_inputs.h"

#include "ems/ecu_data.h"
#include "ems/interpolation.h"
#include "ems/sender_curves.h"
#include "records/alarm_words.h"
#include "records/numeric.h"
#include "records/persistence.h"
#include "records/sensor_inputs.h"

// The last raw count converted for each slot; a slot whose value comes from the ECU leaves its
// count unchanged.
uint16_t analogReading[analogSlots];
// Pressure in the channel's unit, clamped to 0 to 999.
int16_t pressure[analogSlots];
int16_t temperature[analogSlots];
// Always held in Celsius, whatever unit the display uses.
int16_t temperatureCelsius[analogSlots];
// Current in tenths of an ampere; the current array below holds the same value in whole amperes.
int16_t currentTenths[analogSlots];
int16_t current[analogSlots];
int16_t generic[analogSlots];
int16_t fuelPressure;
int16_t mainCurrentTenths;
int16_t mainCurrent;

enum : uint8_t { typeResistive = 0, typeVoltage = 1, typeCurrent = 2 };
// senderVdo, senderUma and senderFourToTwentyMa share the value 1; senderPressure tells them apart
// by sensorType.
enum : uint8_t { senderUser = 0, senderVdo = 1, senderUma = 1, senderHalfToFourHalfVolts = 2, senderFourToTwentyMa = 1 };
enum : uint8_t { unitBar = 0, unitPsi = 1, unitTenthPsi = 2 };
enum : uint8_t { temperatureLm335 = 4, temperatureUser = 5 };
constexpr uint8_t oilPressureSlot = 1;

// Slots 0 to 3 read their own settings field; any other slot is OFF.
uint8_t analogInputMode(uint8_t slot) {
    uint8_t mode;
    switch (slot) {
        case 0: mode = unitSettings.oilTempInputMode; break;
        case 1: mode = unitSettings.oilPressInputMode; break;
        case 2: mode = unitSettings.aux1InputMode; break;
        case 3: mode = unitSettings.aux2InputMode; break;
        default: return inputOff;
    }
    // A recalled settings image may hold any mode: one without a channel kind is OFF.
    return mode >= inputPressure && mode <= inputGeneric ? mode : (uint8_t)inputOff;
}

// The reading of a slot: AUX 1 reads the spare input as a temperature when a ROTAX 912iS ECU is
// set up but not connected DIRECT.
static uint16_t slotReading(uint8_t slot, uint8_t mode) {
    // The spare input is used only for AUX 1 in temperature mode, with ECU type 1 set up but not
    // connected DIRECT.
    if (slot == 2 && mode == inputTemperature && unitSettings.ecuType == 1 && unitSettings.ecuConnect != 1)
        return sensorInputs.analogAuxRaw;
    // Masking with 3 keeps the index within the four raw inputs.
    return sensorInputs.analogRaw[slot & 3];
}

// Clamps a 64-bit value to the range before narrowing it, so a wide product never wraps.
static int32_t limited(int64_t value, int32_t low, int32_t high) {
    return (int32_t)(value < low ? low : value > high ? high : value);
}

// A wide product rounded to tenths; only its 0..999 limit is ever shown, which the 32-bit ends keep.
static int64_t roundTenthWide(int64_t x) { return roundTenth(saturateInt32(x)); }

// Each limit counts only when it is enabled; a value equal to a limit is not beyond it.
static bool beyondAlarm(int32_t value, int16_t low, uint8_t lowOn, int16_t high, uint8_t highOn) {
    return (value < low && lowOn == 1) || (value > high && highOn == 1);
}

// VDO curves count tenths of a bar.
static int64_t vdoInUnit(int64_t tenthsBar, uint8_t unit) {
    // Uses 14.5 psi per bar. Example: 35 tenths of a bar gives 35 × 145 / 10 = 507 before
    // rounding.
    if (unit == unitPsi) return roundTenthWide(tenthsBar * 145 / 10);
    if (unit == unitTenthPsi) return roundTenthWide(tenthsBar * 145);
    return tenthsBar;
}

// Converts a UMA curve value into the channel's unit using 14.5 psi per bar, 29.53 inHg per bar
// and 2.036 inHg per psi. When the curve's unit already matches, the value is returned unchanged;
// psi to tenths of a psi is an exact multiply by 10.
static int64_t umaInUnit(int64_t p, UmaUnit curveUnit, uint8_t unit) {
    switch (curveUnit) {
        case UmaUnit::tenthsPsi:
            if (unit == unitBar) return roundTenthWide(p * 100 / 145);
            if (unit == unitPsi) return roundTenthWide(p);
            return p;
        case UmaUnit::psi:
            if (unit == unitBar) return roundTenthWide(p * 1000 / 145);
            if (unit == unitTenthPsi) return p * 10;
            return p;
        case UmaUnit::inHg:
            if (unit == unitBar) return roundTenthWide(p * 10000 / 2953);
            if (unit == unitPsi) return roundTenthWide(p * 10000 / 2036);
            if (unit == unitTenthPsi) return roundTenthWide(p * 100000 / 2036);
            return p;
    }
    // Reached only for a curve unit outside the three listed.
    return p;
}

// A pressure sender's value in the channel's unit, before the 0..999 limit. A sensor type and
// sender that name no built-in sender read the channel's own table, as USER does.
static int64_t senderPressure(const PressureChannel& p, uint16_t reading, bool oilPressureInput) {
    // The tests run in order; the first sensor type and sender pair that matches decides the
    // conversion.
    if (p.sensorType == typeResistive && p.sender == senderVdo)
        return vdoInUnit(lookupCurve(vdoPressureCurve(p.vdoModel, oilPressureInput), reading), p.unit);
    if (p.sensorType == typeVoltage && p.sender == senderUma)
        return umaInUnit(lookupCurve(umaPressureCurve(p.umaModel), reading), umaCurveUnit(p.umaModel), p.unit);
    if (p.sensorType == typeVoltage && p.sender == senderHalfToFourHalfVolts)
        return interpolateRounded(406, p.pressureAtLow, 3689, p.pressureAtHigh, reading);  // 0.5 V and 4.5 V
    if (p.sensorType == typeCurrent && p.sender == senderFourToTwentyMa)
        return interpolateRounded(323, p.pressureAtLow, 1625, p.pressureAtHigh, reading);  // 4 mA and 20 mA
    return lookupCurve(p.calibration, reading);
}

void processPressureChannel(uint8_t slot, const PressureChannel& channel) {
    if (slot >= analogSlots) return;
    // Slots 0 to 2 take their values from the ECU when it is the source; slot 3 always reads its
    // own input.
    if (ecuIsSource() && slot < 3) {
        // The ECU gives the oil pressure; the other two inputs keep their last value.
        if (slot == oilPressureSlot) pressure[slot] = (int16_t)(selectedEcuLane().oilPressure / 100);
    } else {
        uint16_t reading = slotReading(slot, inputPressure);
        analogReading[slot] = reading;
        pressure[slot] = (int16_t)limited(senderPressure(channel, reading, slot == oilPressureSlot), 0, 999);
    }
    // The maximum and the alarm are still checked when the value came from the ECU.
    if (pressure[slot] > minMax.maxPressure[slot]) {
        minMax.maxPressure[slot] = pressure[slot];
        saveMinMax();
    }
    setAlarm(alarmAnalogSlot(slot), beyondAlarm(pressure[slot], channel.lowAlarm, channel.lowAlarmOn,
                                                channel.highAlarm, channel.highAlarmOn));
}

void processFuelPressure() {
    const PressureChannel& channel = unitSettings.fuelPressureChannel;
    // Fuel pressure always reads its own raw input and never uses the oil-pressure curve.
    fuelPressure = (int16_t)limited(senderPressure(channel, sensorInputs.fuelPressureRaw, false), 0, 999);
    if (fuelPressure > minMax.maxFuelPressure) {
        minMax.maxFuelPressure = fuelPressure;
        saveMinMax();
    }
    setAlarm(alarmFuelPressure,
             beyondAlarm(fuelPressure, channel.lowAlarm, channel.lowAlarmOn, channel.highAlarm, channel.highAlarmOn));
}

void processTemperatureChannel(uint8_t slot, const TemperatureChannel& channel) {
    if (slot >= analogSlots) return;
    bool fromEcu = ecuIsSource() && slot < 3;
    // The ECU gives oil (slot 0) and coolant (slot 2) temperatures; slot 1 keeps its last value
    // as it stands (converting it again every frame would run it away).
    if (!(fromEcu && slot == 1)) {
        int32_t celsius;
        if (fromEcu) {
            celsius = slot == 0 ? selectedEcuLane().oilTemperature : selectedEcuLane().coolantTemperature;
        } else {
            uint16_t reading = slotReading(slot, inputTemperature);
            analogReading[slot] = reading;
            if (channel.sender == temperatureLm335)
                celsius = (int32_t)reading * 1221 / 10000 - 273 + channel.calOffset;  // 0.1221 kelvin per count
            else if (channel.sender == temperatureUser)
                celsius = lookupCurve(channel.calibration, reading);
            else
                celsius = lookupCurve(temperatureSenderCurve(channel.sender), reading);
        }
        temperatureCelsius[slot] = saturateInt16(celsius);
        // USER tables are shown as they are written; every other sender is converted to Fahrenheit
        // when engineTempUnit is 1.
        int32_t shown = channel.sender != temperatureUser && unitSettings.engineTempUnit == 1
                            ? celsiusToFahrenheitWide(celsius)
                            : celsius;
        // Off the curve: a probe far too cold reads -99, far too hot 999.
        temperature[slot] = (int16_t)(shown < -100 ? -99 : shown > 999 ? 999 : shown);
    }
    if (temperature[slot] > minMax.maxTemperature[slot]) {
        minMax.maxTemperature[slot] = temperature[slot];
        saveMinMax();
    }
    setAlarm(alarmAnalogSlot(slot), beyondAlarm(temperature[slot], channel.lowAlarm, channel.lowAlarmOn,
                                                channel.highAlarm, channel.highAlarmOn));
}

void processCurrentChannel(uint8_t slot, const CurrentChannel& channel) {
    if (slot >= analogSlots) return;
    uint16_t reading = slotReading(slot, inputCurrent);
    analogReading[slot] = reading;
    // gain is the current at full scale, in amperes.
    int32_t tenths = interpolateRounded((float)calibration.currentZero[slot], 0.0f, 4096.0f,
                                        (float)((int32_t)channel.gain * 10), reading);
    currentTenths[slot] = saturateInt16(tenths);
    current[slot] = saturateInt16(tenths / 10);
    // The alarm compares whole amperes, from tenths / 10.
    setAlarm(alarmAnalogSlot(slot),
             beyondAlarm(tenths / 10, channel.lowAlarm, channel.lowAlarmOn, channel.highAlarm, channel.highAlarmOn));
    // Both a minimum and a maximum are kept, since current can fall below zero.
    if (current[slot] < minMax.minCurrent[slot]) {
        minMax.minCurrent[slot] = current[slot];
        saveMinMax();
    }
    if (current[slot] > minMax.maxCurrent[slot]) {
        minMax.maxCurrent[slot] = current[slot];
        saveMinMax();
    }
}

void processMainCurrent() {
    const CurrentChannel& channel = unitSettings.mainCurrentChannel;
    // The main ammeter's zero is kept as a reading times 16.
    int32_t difference = ((int32_t)sensorInputs.currentRaw * 16 - calibration.currentZero[4]) / 16;
    // The difference is scaled by gain / 1000 to give tenths of an ampere, computed in 64 bits.
    int64_t tenths = (int64_t)channel.gain * difference / 1000;
    mainCurrentTenths = saturateInt16(tenths);
    mainCurrent = saturateInt16(tenths / 10);
    setAlarm(alarmMainCurrent, beyondAlarm(saturateInt32(tenths / 10), channel.lowAlarm, channel.lowAlarmOn,
                                           channel.highAlarm, channel.highAlarmOn));
    if (mainCurrent < minMax.minMainCurrent) {
        minMax.minMainCurrent = mainCurrent;
        saveMinMax();
    }
    if (mainCurrent > minMax.maxMainCurrent) {
        minMax.maxMainCurrent = mainCurrent;
        saveMinMax();
    }
}

void processGenericChannel(uint8_t slot, const GenericChannel& channel) {
    if (slot >= analogSlots) return;
    uint16_t reading = slotReading(slot, inputGeneric);
    analogReading[slot] = reading;
    // Generic values come only from the channel's own table, clamped to 0 to 999.
    generic[slot] = (int16_t)limited(lookupCurve(channel.calibration, reading), 0, 999);
    if (generic[slot] > minMax.maxGeneric[slot]) {
        minMax.maxGeneric[slot] = generic[slot];
        saveMinMax();
    }
    setAlarm(alarmAnalogSlot(slot), beyondAlarm(generic[slot], channel.lowAlarm, channel.lowAlarmOn,
                                                channel.highAlarm, channel.highAlarmOn));
}

void processAnalogInput(uint8_t slot) {
    if (slot >= analogSlots) return;
    switch (analogInputMode(slot)) {
        case inputPressure: processPressureChannel(slot, unitSettings.pressureChannels[slot]); break;
        case inputTemperature: processTemperatureChannel(slot, unitSettings.temperatureChannels[slot]); break;
        case inputCurrent: processCurrentChannel(slot, unitSettings.currentChannels[slot]); break;
        case inputGeneric: processGenericChannel(slot, unitSettings.genericChannels[slot]); break;
        // An OFF slot clears its alarm bit, so an alarm raised under an earlier mode does not
        // remain.
        default: clearAlarm(alarmAnalogSlot(slot)); break;
    }
}
