/*
 * Setup-menu row tables for the four analog input slots, fuel pressure and the main current shunt,
 * with the state they share. selectAnalogSlot, selectMainCurrent and selectFuelPressure point the
 * edited channel pointers at one record in unitSettings. The rows bind their fields through those
 * pointers, so one table edits whichever record is selected. Each row's visibility test reads
 * analogRowsOwner, the slot's input mode and the ECU settings, so only the group that fits the
 * owning page and mode is shown. The action rows open the calibration and zeroing pages, and
 * registerAnalogSetupState publishes this state and the pages by name.
 */
#include "ems/analog_row_groups.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "ems/analog_input_setup.h"
#include "ems/analog_inputs.h"
#include "ems/current_setup.h"
#include "ems/fuel_pressure_setup.h"
#include "ems/sender_calibration.h"
#include "ems/zero_current.h"
#include "platform/state_registry.h"
#include "records/persistence.h"
#include "records/sensor_inputs.h"

// The slot being edited, 0..3. selectAnalogSlot keeps it in range, and the readers clamp it again
// before indexing.
uint8_t analogSlot;
// These pointers start on slot 0's records, matching the initial names below. Every row in the
// groups reads and writes through them.
PressureChannel* editedPressureChannel = &unitSettings.pressureChannels[0];
TemperatureChannel* editedTemperatureChannel = &unitSettings.temperatureChannels[0];
CurrentChannel* editedCurrentChannel = &unitSettings.currentChannels[0];
GenericChannel* editedGenericChannel = &unitSettings.genericChannels[0];
uint8_t calibrationKind;
CalibrationTable workingCalibration;
// Which page the row groups belong to (groupsOnSlot, groupsOnMainCurrent or groupsOnFuelPressure).
// Visibility, the zero action and ownerSetup all branch on it.
uint8_t analogRowsOwner;
// Printable names of the records the pointers target; the select functions rewrite these arrays in
// place, so the registered arrays stay current.
char editedPressureChannelName[32] = "pressureChannels[0]";
char editedTemperatureChannelName[32] = "temperatureChannels[0]";
char editedCurrentChannelName[32] = "currentChannels[0]";
char editedGenericChannelName[32] = "genericChannels[0]";

// Retargets all four kinds at once, because which kind is edited depends on the slot's mode, which
// can change while the slot stays selected.
void selectAnalogSlot(uint8_t slot) {
    // An out-of-range slot is taken as the last one: 7 selects slot 3.
    analogSlot = slot < analogSlots ? slot : analogSlots - 1;
    editedPressureChannel = &unitSettings.pressureChannels[analogSlot];
    editedTemperatureChannel = &unitSettings.temperatureChannels[analogSlot];
    editedCurrentChannel = &unitSettings.currentChannels[analogSlot];
    editedGenericChannel = &unitSettings.genericChannels[analogSlot];
    std::snprintf(editedPressureChannelName, sizeof editedPressureChannelName, "pressureChannels[%d]", analogSlot);
    std::snprintf(editedTemperatureChannelName, sizeof editedTemperatureChannelName, "temperatureChannels[%d]", analogSlot);
    std::snprintf(editedCurrentChannelName, sizeof editedCurrentChannelName, "currentChannels[%d]", analogSlot);
    std::snprintf(editedGenericChannelName, sizeof editedGenericChannelName, "genericChannels[%d]", analogSlot);
}

// Only the current pointer moves. analogSlot and the other three pointers keep their last slot.
void selectMainCurrent() {
    editedCurrentChannel = &unitSettings.mainCurrentChannel;
    std::snprintf(editedCurrentChannelName, sizeof editedCurrentChannelName, "mainCurrentChannel");
}

// As with selectMainCurrent, only the pressure pointer and its name change.
void selectFuelPressure() {
    editedPressureChannel = &unitSettings.fuelPressureChannel;
    std::snprintf(editedPressureChannelName, sizeof editedPressureChannelName, "fuelPressureChannel");
}

// The raw mode field of the selected slot, unvalidated, in slot order oil temperature, oil
// pressure, AUX 1, AUX 2.
uint8_t storedSlotMode() {
    const uint8_t modes[analogSlots] = {unitSettings.oilTempInputMode, unitSettings.oilPressInputMode,
                                        unitSettings.aux1InputMode, unitSettings.aux2InputMode};
    // An analogSlot beyond 3 reads slot 3's mode, the same clamp selectAnalogSlot applies.
    return modes[analogSlot < analogSlots ? analogSlot : analogSlots - 1];
}

uint8_t slotMode() {
    uint8_t mode = storedSlotMode();
    // Any stored mode above inputGeneric (4) counts as OFF, so a value of 9 shows no group at all.
    return mode <= inputGeneric ? mode : (uint8_t)inputOff;
}

// With chtProbe 3, AUX slots 2 and 3 belong to the NTC probe, and every group's visibility test
// hides them.
bool slotTakenByNtc() { return (analogSlot == 2 || analogSlot == 3) && unitSettings.chtProbe == 3; }

bool coolantPage() { return analogSlot == 2 && unitSettings.ecuType == 1; }

// The top of the pressure range in raw units, read with pressureDecimals. Unit 0 (bar) gives 100,
// shown as 10.0. Unit 1 (psi) gives 150. Unit 2 (psi(0.1)) gives 999, shown as 99.9. An unknown
// unit falls back to 100.
int32_t pressureTop(uint8_t unit) { return unit == 1 ? 150 : unit == 2 ? 999 : 100; }

// psi(0.1) is labelled plain psi, because its decimal comes from pressureDecimals. An unknown unit
// prints "?".
const char* pressureUnitName(uint8_t unit) {
    static const char* const names[] = {"bar", "psi", "psi"};
    return unit < 3 ? names[unit] : "?";
}

// Only psi has no decimal. Bar, psi(0.1) and unknown units show one.
uint8_t pressureDecimals(uint8_t unit) { return unit == 1 ? 0 : 1; }

// The unit label of a generic channel, never past its field (a recalled one may have no terminator).
static void copyUnitLabel(const GenericChannel& channel, char* out, size_t size) {
    // Copies at most sizeof(unitLabel)-1 characters and at most size-1, stopping early at a
    // terminator. With a 4-byte field, an unterminated "kPaX" yields "kPa".
    size_t n = 0;
    while (n + 1 < sizeof channel.unitLabel && n + 1 < size && channel.unitLabel[n] != 0) {
        out[n] = channel.unitLabel[n];
        n++;
    }
    // The terminator lands at index n, which never exceeds size-1. A zero size writes nothing.
    if (size) out[n] = 0;
}

// The stored value is an integer scaled by decimalPoint: 125 with decimalPoint 1 prints "12.5" and
// the unit label, with 2 it prints "1.25". Any other decimalPoint prints "125".
void formatGenericValue(int32_t value, const GenericChannel& channel, char* out, size_t size) {
    char unit[sizeof channel.unitLabel];
    copyUnitLabel(channel, unit, sizeof unit);
    uint8_t d = channel.decimalPoint;
    if (d == 1) std::snprintf(out, size, "%.1f%s", value / 10.0, unit);
    else if (d == 2) std::snprintf(out, size, "%.2f%s", value / 100.0, unit);
    else std::snprintf(out, size, "%ld%s", (long)value, unit);
}

// ---- Pressure ----

void clampPressureLimits() {
    // Works on whichever record editedPressureChannel targets, slot or fuel pressure.
    PressureChannel& p = *editedPressureChannel;
    int16_t hi = (int16_t)pressureTop(p.unit);
    // The floor is 1, not 0, matching pressureLimitRange. Going from psi(0.1) to psi turns a
    // displayMax of 999 into 150.
    auto clamp = [hi](int16_t v) -> int16_t { return v > hi ? hi : v < 1 ? (int16_t)1 : v; };
    p.displayMax = clamp(p.displayMax);
    p.displayMin = clamp(p.displayMin);
    p.lowAlarm = clamp(p.lowAlarm);
    p.highAlarm = clamp(p.highAlarm);
    p.lowCaution = clamp(p.lowCaution);
    p.highCaution = clamp(p.highCaution);
}

// Keeps the sender index valid after a TYPE change. A VOLTAGE channel on 0.5-4.5V (sender 2)
// switched to RESISTIVE falls back to USER (0).
void resetForeignSender() {
    PressureChannel& p = *editedPressureChannel;
    // VOLTAGE has three senders; RESISTIVE, CURRENT and an unknown type two.
    uint8_t last = p.sensorType == 1 ? 2 : 1;
    if (p.sender > last) p.sender = 0;
}

// On the fuel-pressure page, the group follows FUEL PRESSURE DISPLAY alone. On a slot, it needs
// the mode PRESSURE and the slot not taken by the NTC. On the main current page it is hidden.
static bool pressureGroup() {
    if (analogRowsOwner == groupsOnFuelPressure) return unitSettings.fuelPressureDisplay == 1;
    return analogRowsOwner == groupsOnSlot && !slotTakenByNtc() && slotMode() == inputPressure;
}

// The sender rows, left out where the ECU delivers the pressure.
static bool pressureSenderRows() {
    if (!pressureGroup()) return false;
    uint8_t ecu = unitSettings.ecuType;
    // Fuel pressure loses its sender rows only with ecuType 2.
    if (analogRowsOwner == groupsOnFuelPressure) return ecu != 2;
    // For slots, only slot 1 (oil pressure) is affected: with ecuType 2, or with ecuType 1 while
    // ecuConnect is 1.
    return !(analogSlot == 1 && (ecu == 2 || (ecu == 1 && unitSettings.ecuConnect == 1)));
}

static uint8_t pType() { return editedPressureChannel->sensorType; }
static uint8_t pSender() { return editedPressureChannel->sender; }
// These tests use the sender index against the TYPE's own list, so sender 1 means VDO under
// RESISTIVE but UMA under VOLTAGE.
static bool vdoModelShown() { return pressureSenderRows() && pType() == 0 && pSender() == 1; }
static bool umaModelShown() { return pressureSenderRows() && pType() == 1 && pSender() == 1; }
// The two-point rows serve both linear senders: VOLTAGE's 0.5-4.5V (sender 2) and CURRENT's 4-20mA
// (sender 1).
static bool sensorPointsShown() {
    return pressureSenderRows() && ((pType() == 1 && pSender() == 2) || (pType() == 2 && pSender() == 1));
}
// USER is sender 0 under every TYPE, so the calibrate row shows for any type.
static bool pressureUserShown() { return pressureSenderRows() && pSender() == 0; }

static const char* const sensorTypes[] = {"RESISTIVE", "VOLTAGE", "CURRENT"};
static const char* const resistiveSenders[] = {"USER", "VDO"};
static const char* const voltageSenders[] = {"USER", "UMA", "0.5-4.5V"};
static const char* const currentSenders[] = {"USER", "4-20mA"};
static const char* const unknownSenders[] = {"USER", "?"};
static const char* const vdoModels[] = {"2 bar", "5 bar", "10 bar"};
static const char* const umaModels[] = {"N1EU07", "N1EU35", "N1EU100", "T1EU07", "T1EU35", "T1EU100",
                                        "T1EU70", "T1EU70A", "T1EU150", "N1EU70", "N1EU70A", "N1EU150"};
static const char* const pressureUnits[] = {"bar", "psi", "psi(0.1)"};

// The SENDER row's names follow the TYPE. An unknown type still gets two entries, so the choice
// 0..1 always has a name.
static const char* const* senderNames() {
    switch (pType()) {
    case 0: return resistiveSenders;
    case 1: return voltageSenders;
    case 2: return currentSenders;
    default: return unknownSenders;
    }
}
// Narrows the SENDER row's declared max of 2 to 0..1 for every type but VOLTAGE.
static SetupRange senderRange() { return {0, pType() == 1 ? 2 : 1}; }
// Calibration points may be 0, while the limits below start at 1.
static SetupRange pressurePointRange() { return {0, pressureTop(editedPressureChannel->unit)}; }
static SetupRange pressureLimitRange() { return {1, pressureTop(editedPressureChannel->unit)}; }
static uint8_t pressureScale() { return pressureDecimals(editedPressureChannel->unit); }
// The returned static buffer is overwritten on each call, e.g. " bar" or " psi".
static const char* pressureSuffix() {
    static char text[8];
    std::snprintf(text, sizeof text, " %s", pressureUnitName(editedPressureChannel->unit));
    return text;
}
static void lowPointLabel(char* out, size_t size) {
    // CURRENT senders are labelled by their 4 mA end. Every other type uses the 0.5 V label.
    std::snprintf(out, size, "%s", pType() == 2 ? "PRESSURE @ 4mA: " : "PRESSURE @ 0.5V: ");
}
static void highPointLabel(char* out, size_t size) {
    std::snprintf(out, size, "%s", pType() == 2 ? "PRESSURE @ 20mA: " : "PRESSURE @ 4.5V: ");
}

// Binds a PressureChannel member reached through editedPressureChannel, so the same table serves
// the four slots and fuel pressure.
#define PF(field) SETUP_BOUND_FIELD(PressureChannel, editedPressureChannel, field)
static const char* const pressureWhen = "mode PRESSURE; FUEL PRESSURE DISPLAY ON";
static const char* const pointDoc = "0..hi (bar 10.0, psi 150, psi(0.1) 99.9), wraps";
static const char* const limitDoc = "1..hi of the unit, wraps";

// Rows appear in this order. Each row's shown test decides independently, so the group collapses
// to what the TYPE and SENDER need.
const SetupRow pressureRowGroup[pressureRowGroupSize] = {
    {.label = "TYPE: ", .kind = rowChoice, .field = PF(sensorType), .max = 2, .names = sensorTypes,
     .shown = pressureSenderRows, .when = "the sender rows (not with the ECU's pressure)"},
    {.label = "SENDER: ", .kind = rowChoice, .field = PF(sender), .max = 2, .shown = pressureSenderRows,
     .namesOf = senderNames, .range = senderRange, .doc = "USER, then VDO; UMA, 0.5-4.5V; or 4-20mA by the TYPE",
     .when = "the sender rows"},
    {.label = "MODEL: ", .kind = rowChoice, .field = PF(vdoModel), .max = 2, .names = vdoModels, .shown = vdoModelShown,
     .when = "RESISTIVE, VDO"},
    {.label = "MODEL: ", .kind = rowChoice, .field = PF(umaModel), .max = 11, .names = umaModels, .shown = umaModelShown,
     .when = "VOLTAGE, UMA"},
    {.label = "PRESSURE @ 0.5V: ", .kind = rowNumber, .field = PF(pressureAtLow), .decimalsOf = pressureScale,
     .shown = sensorPointsShown, .labelText = lowPointLabel, .range = pressurePointRange, .suffixOf = pressureSuffix,
     .doc = pointDoc, .when = "0.5-4.5V or 4-20mA (PRESSURE @ 4mA)"},
    {.label = "PRESSURE @ 4.5V: ", .kind = rowNumber, .field = PF(pressureAtHigh), .decimalsOf = pressureScale,
     .shown = sensorPointsShown, .labelText = highPointLabel, .range = pressurePointRange, .suffixOf = pressureSuffix,
     .doc = pointDoc, .when = "0.5-4.5V or 4-20mA (PRESSURE @ 20mA)"},
    {.label = "CALIBRATE SENDER", .kind = rowAction, .action = calibratePressureSender, .shown = pressureUserShown,
     .doc = "push: the sender calibration page on the channel's table", .when = "SENDER USER"},
    {.label = "LABEL: ", .kind = rowText, .field = PF(label), .max = 4, .shown = pressureGroup, .when = pressureWhen},
    {.label = "PRESSURE UNIT: ", .kind = rowChoice, .field = PF(unit), .max = 2, .names = pressureUnits,
     .shown = pressureGroup, .changed = clampPressureLimits, .doc = "bar, psi, psi(0.1); then the limits within 1..hi",
     .when = pressureWhen},
    {.label = "DISPLAY MAX: ", .kind = rowNumber, .field = PF(displayMax), .decimalsOf = pressureScale, .shown = pressureGroup,
     .range = pressureLimitRange, .suffixOf = pressureSuffix, .doc = limitDoc, .when = pressureWhen},
    {.label = "DISPLAY MIN: ", .kind = rowNumber, .field = PF(displayMin), .decimalsOf = pressureScale, .shown = pressureGroup,
     .range = pressureLimitRange, .suffixOf = pressureSuffix, .doc = limitDoc, .when = pressureWhen},
    {.label = "HIGH ALARM: ", .kind = rowOnOff, .field = PF(highAlarmOn), .shown = pressureGroup, .when = pressureWhen},
    {.label = "HIGH ALARM: ", .kind = rowNumber, .field = PF(highAlarm), .decimalsOf = pressureScale, .shown = pressureGroup,
     .range = pressureLimitRange, .suffixOf = pressureSuffix, .doc = limitDoc, .when = pressureWhen},
    {.label = "HIGH CAUTION: ", .kind = rowNumber, .field = PF(highCaution), .decimalsOf = pressureScale,
     .shown = pressureGroup, .range = pressureLimitRange, .suffixOf = pressureSuffix, .doc = limitDoc, .when = pressureWhen},
    {.label = "LOW CAUTION: ", .kind = rowNumber, .field = PF(lowCaution), .decimalsOf = pressureScale,
     .shown = pressureGroup, .range = pressureLimitRange, .suffixOf = pressureSuffix, .doc = limitDoc, .when = pressureWhen},
    {.label = "LOW ALARM: ", .kind = rowOnOff, .field = PF(lowAlarmOn), .shown = pressureGroup, .when = pressureWhen},
    {.label = "LOW ALARM: ", .kind = rowNumber, .field = PF(lowAlarm), .decimalsOf = pressureScale, .shown = pressureGroup,
     .range = pressureLimitRange, .suffixOf = pressureSuffix, .doc = limitDoc, .when = pressureWhen},
};
#undef PF

// ---- Temperature ----

static bool temperatureGroup() {
    // Pressure has a fuel-pressure owner, but the temperature group exists on slot pages only.
    return analogRowsOwner == groupsOnSlot && !slotTakenByNtc() && slotMode() == inputTemperature;
}
// The sender rows, left out where the ECU delivers the temperature.
static bool temperatureSenderRows() {
    uint8_t ecu = unitSettings.ecuType;
    // With ecuType 2, only slot 0 (oil temperature) comes from the ECU. With ecuType 1 and
    // ecuConnect 1, slots 0..2 do.
    bool fromEcu = (ecu == 2 && analogSlot == 0) || (ecu == 1 && unitSettings.ecuConnect == 1 && analogSlot <= 2);
    return temperatureGroup() && !fromEcu;
}
static bool lm335Shown() { return temperatureSenderRows() && editedTemperatureChannel->sender == 4; }
static bool temperatureUserShown() { return temperatureSenderRows() && editedTemperatureChannel->sender == 5; }

static const char* const temperatureSenders[] = {"VDO 120\xB0" "C", "VDO 150\xB0" "C", "QEL NTC", "WESTACH", "LM335", "USER"};
static const char* const temperatureUnits[] = {"\xB0" "C", "\xB0" "F"};
// The upper bound follows the shared engineTempUnit: 300 in °C, 570 in °F, both from -40.
static SetupRange temperatureRange() { return {-40, unitSettings.engineTempUnit == 1 ? 570 : 300}; }
static const char* temperatureSuffix() { return unitSettings.engineTempUnit == 1 ? "\xB0" "F" : "\xB0" "C"; }
static void lm335Text(char* out, size_t size) {
    // A signed offset and the slot's unconverted Celsius reading, e.g. "+3 25" plus the unit. An
    // out-of-range slot reads slot 0.
    std::snprintf(out, size, "%+d %d\xB0" "C", (int)editedTemperatureChannel->calOffset,
                  (int)temperatureCelsius[analogSlot < analogSlots ? analogSlot : 0]);
}

#define TF(field) SETUP_BOUND_FIELD(TemperatureChannel, editedTemperatureChannel, field)
static const char* const temperatureDoc = "-40..300 \xB0" "C or -40..570 \xB0" "F, wraps";
#define TEMPERATURE_NUMBER(text, member)                                                                         \
    {.label = text, .kind = rowNumber, .field = TF(member), .shown = temperatureGroup, .range = temperatureRange, \
     .suffixOf = temperatureSuffix, .doc = temperatureDoc, .when = "mode TEMPERATURE"}

// LM335 (sender 4) gets the offset row, and USER (sender 5) the calibration action. The
// TEMPERATURE UNIT row writes unitSettings directly, not the edited record.
const SetupRow temperatureRowGroup[temperatureRowGroupSize] = {
    {.label = "SENDER: ", .kind = rowChoice, .field = TF(sender), .max = 5, .names = temperatureSenders,
     .shown = temperatureSenderRows, .when = "the sender rows (not with the ECU's temperature)"},
    {.label = "CAL: ", .kind = rowNumberStop, .field = TF(calOffset), .min = -30, .max = 30, .step = 1, .format = lm335Text,
     .shown = lm335Shown, .doc = "-30..30, stops; shown with the slot's temperature in \xB0" "C", .when = "SENDER LM335"},
    {.label = "CALIBRATE SENDER", .kind = rowAction, .action = calibrateTemperatureSender, .shown = temperatureUserShown,
     .doc = "push: the sender calibration page on the channel's table", .when = "SENDER USER"},
    {.label = "LABEL: ", .kind = rowText, .field = TF(label), .max = 4, .shown = temperatureGroup, .when = "mode TEMPERATURE"},
    {.label = "TEMPERATURE UNIT: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, engineTempUnit), .max = 1,
     .names = temperatureUnits, .shown = temperatureGroup, .doc = "\xB0" "C/\xB0" "F (the EGT and CHT unit too)", .when = "mode TEMPERATURE"},
    TEMPERATURE_NUMBER("DISPLAY MAX: ", displayMax),
    TEMPERATURE_NUMBER("DISPLAY MIN: ", displayMin),
    {.label = "HIGH ALARM: ", .kind = rowOnOff, .field = TF(highAlarmOn), .shown = temperatureGroup, .when = "mode TEMPERATURE"},
    TEMPERATURE_NUMBER("HIGH ALARM: ", highAlarm),
    TEMPERATURE_NUMBER("HIGH CAUTION: ", highCaution),
    TEMPERATURE_NUMBER("LOW CAUTION: ", lowCaution),
    {.label = "LOW ALARM: ", .kind = rowOnOff, .field = TF(lowAlarmOn), .shown = temperatureGroup, .when = "mode TEMPERATURE"},
    TEMPERATURE_NUMBER("LOW ALARM: ", lowAlarm),
};
#undef TEMPERATURE_NUMBER
#undef TF

// ---- Current ----

static bool currentGroup() {
    // The main current page follows CURRENT DISPLAY. Slot pages need the mode CURRENT and a slot
    // not taken by the NTC.
    if (analogRowsOwner == groupsOnMainCurrent) return unitSettings.currentDisplay == 1;
    return analogRowsOwner == groupsOnSlot && !slotTakenByNtc() && slotMode() == inputCurrent;
}

// "315 12.5A (2100)": the gain, the current (whole amperes outside -9.9..9.9) and the reading.
static void gainText(char* out, size_t size) {
    bool main = analogRowsOwner == groupsOnMainCurrent;
    // Unlike the other readers, an out-of-range slot falls back to slot 0 here, not slot 3.
    uint8_t slot = analogSlot < analogSlots ? analogSlot : 0;
    int32_t tenths = main ? mainCurrentTenths : currentTenths[slot];
    int32_t whole = main ? mainCurrent : current[slot];
    int32_t reading = main ? sensorInputs.currentRaw : analogReading[slot];
    int32_t gain = editedCurrentChannel->gain;
    // Within -99..99 tenths, the current shows one decimal: 57 gives "5.7A". Beyond that the
    // whole-ampere value is printed, e.g. 12 for 125 tenths. The reading is the main shunt's
    // currentRaw on its page, or the slot's ADC count.
    if (tenths >= -99 && tenths <= 99) std::snprintf(out, size, "%ld %.1fA (%ld)", (long)gain, tenths / 10.0, (long)reading);
    else std::snprintf(out, size, "%ld %ldA (%ld)", (long)gain, (long)whole, (long)reading);
}

static const char* const currentWhen = "mode CURRENT; CURRENT DISPLAY ON";

#define CF(field) SETUP_BOUND_FIELD(CurrentChannel, editedCurrentChannel, field)
// Current limits are whole amperes from -100 to 100. Unlike pressure, no unit or scale applies.
#define CURRENT_NUMBER(text, member) \
    {.label = text, .kind = rowNumber, .field = CF(member), .min = -100, .max = 100, .shown = currentGroup, .suffix = "A", .when = currentWhen}

// The zero action and the gain row follow the same owner as the limits, so they act on the main
// shunt or the slot.
const SetupRow currentRowGroup[currentRowGroupSize] = {
    CURRENT_NUMBER("DISPLAY MAX: ", displayMax),
    CURRENT_NUMBER("DISPLAY MIN: ", displayMin),
    {.label = "HIGH ALARM: ", .kind = rowOnOff, .field = CF(highAlarmOn), .shown = currentGroup, .when = currentWhen},
    CURRENT_NUMBER("HIGH ALARM: ", highAlarm),
    CURRENT_NUMBER("HIGH CAUTION: ", highCaution),
    CURRENT_NUMBER("LOW CAUTION: ", lowCaution),
    {.label = "LOW ALARM: ", .kind = rowOnOff, .field = CF(lowAlarmOn), .shown = currentGroup, .when = currentWhen},
    CURRENT_NUMBER("LOW ALARM: ", lowAlarm),
    {.label = "ZERO CURRENT SENSOR", .kind = rowAction, .action = zeroCurrentSensorRow, .shown = currentGroup,
     .doc = "push: the ZERO CURRENT SENSOR confirmation", .when = currentWhen},
    {.label = "CURRENT SENSOR GAIN: ", .kind = rowNumber, .field = CF(gain), .min = 1, .max = 1000, .format = gainText,
     .shown = currentGroup, .doc = "1..1000 (A at full scale), wraps; shown with the current and the reading",
     .when = currentWhen},
};
#undef CURRENT_NUMBER
#undef CF

// ---- Generic ----

static bool genericGroup() {
    // Generic mode is slot-only, like temperature.
    return analogRowsOwner == groupsOnSlot && !slotTakenByNtc() && slotMode() == inputGeneric;
}
// A stored decimalPoint above 2 counts as none, the same as formatGenericValue's fallback.
static uint8_t genericScale() {
    uint8_t d = editedGenericChannel->decimalPoint;
    return d <= 2 ? d : 0;
}
static const char* genericSuffix() {
    // A static buffer sized to the field. copyUnitLabel terminates it even when the stored label
    // is not.
    static char text[sizeof(GenericChannel::unitLabel)];
    copyUnitLabel(*editedGenericChannel, text, sizeof text);
    return text;
}
// The choice names index decimalPoint 0..2: no decimals, one, two.
static const char* const decimalPoints[] = {"XXX", "XX.X", "X.XX"};

#define GF(field) SETUP_BOUND_FIELD(GenericChannel, editedGenericChannel, field)
#define GENERIC_NUMBER(text, member)                                                                                 \
    {.label = text, .kind = rowNumber, .field = GF(member), .min = -999, .max = 999, .decimalsOf = genericScale,    \
     .shown = genericGroup, .suffixOf = genericSuffix, .doc = "-999..999 in the DECIMAL PT's scale, wraps", .when = "mode GENERIC"}

// CALIBRATE SENDER is shown in every generic case, since generic inputs have only a user table.
const SetupRow genericRowGroup[genericRowGroupSize] = {
    {.label = "CALIBRATE SENDER", .kind = rowAction, .action = calibrateGenericSender, .shown = genericGroup,
     .doc = "push: the sender calibration page on the channel's table", .when = "mode GENERIC"},
    {.label = "LABEL: ", .kind = rowText, .field = GF(label), .max = 4, .shown = genericGroup, .when = "mode GENERIC"},
    {.label = "UNIT LABEL: ", .kind = rowText, .field = GF(unitLabel), .max = 3, .shown = genericGroup, .when = "mode GENERIC"},
    {.label = "DECIMAL PT: ", .kind = rowChoice, .field = GF(decimalPoint), .max = 2, .names = decimalPoints,
     .shown = genericGroup, .when = "mode GENERIC"},
    GENERIC_NUMBER("DISPLAY MAX: ", displayMax),
    GENERIC_NUMBER("DISPLAY MIN: ", displayMin),
    {.label = "HIGH ALARM: ", .kind = rowOnOff, .field = GF(highAlarmOn), .shown = genericGroup, .when = "mode GENERIC"},
    GENERIC_NUMBER("HIGH ALARM: ", highAlarm),
    GENERIC_NUMBER("HIGH CAUTION: ", highCaution),
    GENERIC_NUMBER("LOW CAUTION: ", lowCaution),
    {.label = "LOW ALARM: ", .kind = rowOnOff, .field = GF(lowAlarmOn), .shown = genericGroup, .when = "mode GENERIC"},
    GENERIC_NUMBER("LOW ALARM: ", lowAlarm),
};
#undef GENERIC_NUMBER
#undef GF

// ---- Actions ----

void calibratePressureSender() {
    // The action does nothing unless the sender is USER (0), matching pressureUserShown.
    if (editedPressureChannel->sender == 0) openSenderCalibration(calibrationPressure);
}
void calibrateTemperatureSender() {
    // Only sender 5 (USER) opens the calibration page.
    if (editedTemperatureChannel->sender == 5) openSenderCalibration(calibrationTemperature);
}
// No sender check here: generic channels always calibrate through a table.
void calibrateGenericSender() { openSenderCalibration(calibrationGeneric); }

void zeroCurrentSensorRow() {
    // The confirmation opened depends on the page that owns the rows, not on which record
    // editedCurrentChannel points at.
    if (analogRowsOwner == groupsOnMainCurrent) openZeroMainCurrent();
    else openZeroCurrent();
}

// groupsOnSlot and any unknown owner map to the analog input page.
static const SetupPage& ownerSetup() {
    switch (analogRowsOwner) {
    case groupsOnMainCurrent: return currentSetup;
    case groupsOnFuelPressure: return fuelPressureSetup;
    default: return analogInputSetup;
    }
}

// The handler of the page that owns the row groups, chosen by analogRowsOwner.
PageHandler analogOwnerPage() { return ownerSetup().handler; }

// Finds the row on the owner's page whose action is the given function, and returns that row's
// position.
uint8_t analogActionPosition(void (*action)()) {
    const SetupPage& page = ownerSetup();
    // Compares function pointers, so one action shared by several rows matches the first. A page
    // without rows is skipped.
    for (uint8_t i = 0; page.rows && i < page.rowCount; i++)
        if (page.rows[i].kind == rowAction && page.rows[i].action == action) return setupRowPosition(page, i);
    // 0 is returned when no row matches.
    return 0;
}

// ---- Multipliers ----

const StepPolicy analogSteps3 = {.cycle = {1, 10, 100},
                                 .labels = {"X1", "X10", "X100"},
                                 .tenthLabels = {"X0.1", "X1.0", "X10.0"},
                                 .hundredthLabels = {"X0.01", "X0.10", "X1.00"},
                                 .anyRow = 1};
// The two-step cycle for rows whose range needs no ×100 step. Its labels match analogSteps3 for a
// row's decimal scale.
const StepPolicy analogSteps2 = {.cycle = {1, 10},
                                 .labels = {"X1", "X10"},
                                 .tenthLabels = {"X0.1", "X1.0"},
                                 .hundredthLabels = {"X0.01", "X0.10"},
                                 .anyRow = 1};

// ---- Named state and the catalogue ----

void registerAnalogSetupState() {
    // The pages are composed first, so the six pages registered at the end already carry their
    // rows.
    composeAnalogSetupPages();
    registerValue("analogSlot", analogSlot);
    registerValue("calibrationKind", calibrationKind);
    registerValue("analogRowsOwner", analogRowsOwner);
    REGISTER_FIELD(workingCalibration, pointCount);
    REGISTER_FIELD(workingCalibration, points);
    // The references print the record they point at; selecting a slot or page sets them.
    registerValue("editedPressureChannel", editedPressureChannelName);
    registerValue("editedTemperatureChannel", editedTemperatureChannelName);
    registerValue("editedCurrentChannel", editedCurrentChannelName);
    registerValue("editedGenericChannel", editedGenericChannelName);
    // The casts give the initializer list one element type, const SetupPage*, so all six pages are
    // registered in one loop.
    for (const SetupPage* page : {(const SetupPage*)&analogInputSetup, &senderCalibrationEntry, &zeroCurrentEntry,
                                  &currentSetup, &zeroMainCurrentEntry, (const SetupPage*)&fuelPressureSetup})
        registerSetupPage(*page);
}
