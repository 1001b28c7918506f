/*
 * Edits a sender calibration as a point table on a working copy. openSenderCalibration picks the
 * channel table by calibrationKind, copies it into workingCalibration and switches the page. The
 * table columns read and write each point's value word and reading word in that copy.
 * backToChannelPage copies the working table back into the channel, saves the settings and returns
 * to the channel page with its calibrate action selected. calibrationKind and the matching edited
 * channel pointer must be set before opening.
 */
#include "ems/sender_calibration.h"

#include <cstdio>
#include <cstring>

#include "ems/analog_inputs.h"
#include "ems/analog_row_groups.h"
#include "records/persistence.h"
#include "records/sensor_inputs.h"
#include "ui/kit/point_table.h"

// Every kind other than pressure and temperature uses the generic channel.
CalibrationTable& calibrationTarget() {
    switch (calibrationKind) {
    case calibrationPressure: return editedPressureChannel->calibration;
    case calibrationTemperature: return editedTemperatureChannel->calibration;
    default: return editedGenericChannel->calibration;
    }
}

// The count is limited to the slot count, as in lookupCurve, so a stored count past the slots
// cannot index past the table.
uint8_t workingPointCount() {
    return workingCalibration.pointCount < calibrationPointSlots ? workingCalibration.pointCount : calibrationPointSlots;
}

// The fuel pressure channel is recognised by its address, not by a kind of its own.
static bool fuelPressureTable() {
    return calibrationKind == calibrationPressure && editedPressureChannel == &unitSettings.fuelPressureChannel;
}

static void titles(const char** title, const char** subtitle) {
    *subtitle = "CALIBRATE SENDER";
    if (calibrationKind == calibrationPressure) *title = fuelPressureTable() ? "FUEL PRESSURE SETUP" : "PRESSURE SETUP";
    else if (calibrationKind == calibrationTemperature) *title = "TEMPERATURE SETUP";
    else *title = "GENERIC SETUP";
}

// A slot past the analog slots reads slot 0.
static uint16_t slotReading() { return analogReading[analogSlot < analogSlots ? analogSlot : 0]; }

static void liveText(char* out, size_t size) {
    // The fuel pressure table shows its own raw input instead of an analog slot.
    if (fuelPressureTable()) std::snprintf(out, size, "FUEL PRESSURE ADC: %u", (unsigned)sensorInputs.fuelPressureRaw);
    else if (calibrationKind == calibrationPressure) std::snprintf(out, size, "PRESSURE SENDER ADC: %u", (unsigned)slotReading());
    else if (calibrationKind == calibrationTemperature)
        std::snprintf(out, size, "TEMPERATURE SENDER ADC: %u", (unsigned)slotReading());
    else std::snprintf(out, size, "GENERIC SENDER ADC: %u", (unsigned)slotReading());
}

// The points: a display value (a signed word) and a reading.
static int32_t readDisplay(uint8_t point) { return (int16_t)workingCalibration.points[2 * point]; }
// Casting through int16_t keeps the sign of a negative value in the unsigned word.
static void writeDisplay(uint8_t point, int32_t value) { workingCalibration.points[2 * point] = (uint16_t)(int16_t)value; }
static int32_t readAdc(uint8_t point) { return workingCalibration.points[2 * point + 1]; }
static void writeAdc(uint8_t point, int32_t value) { workingCalibration.points[2 * point + 1] = (uint16_t)value; }

// Past the top a value starts again at 0; down from 0 (or below) it gives the top, and a step
// that would pass 0 stops at 0. Going up a value may pass the top by a step (4050 + 100 is 4150).
static int32_t stepPointValue(int32_t value, int32_t direction, int32_t top) {
    // For example, with top 999: 999 up gives 0, 995 up by 10 gives 1005, 0 down gives 999, and 5
    // down by 10 gives 0.
    int32_t step = stepMultiplier;
    if (direction > 0) return value >= top ? 0 : value + step;
    if (value <= 0) return top;
    return value - step < 0 ? 0 : value - step;
}
// Display values wrap at 999 and ADC readings at 4095.
static void editDisplay(uint8_t point, int32_t direction) { writeDisplay(point, stepPointValue(readDisplay(point), direction, 999)); }
static void editAdc(uint8_t point, int32_t direction) { writeAdc(point, stepPointValue(readAdc(point), direction, 4095)); }

static void formatDisplay(int32_t value, char* out, size_t size) {
    if (calibrationKind == calibrationTemperature) {
        // Temperatures are padded to three digits (7 prints as "007") and followed by the engine
        // temperature unit.
        std::snprintf(out, size, "%03ld %s", (long)value, unitSettings.engineTempUnit == 1 ? "\xB0" "F" : "\xB0" "C");
    } else if (calibrationKind == calibrationPressure) {
        uint8_t unit = editedPressureChannel->unit;
        // Unit 1 shows whole numbers; every other unit shows tenths, so 45 prints as 4.5 with
        // pressureUnitName's label.
        if (unit == 1) std::snprintf(out, size, "%ld %s", (long)value, pressureUnitName(unit));
        else std::snprintf(out, size, "%.1f %s", value / 10.0, pressureUnitName(unit));
    } else {
        // Generic values are formatted by the channel's own decimal setting.
        formatGenericValue(value, *editedGenericChannel, out, size);
    }
}
// Always four digits, so 42 prints as 0042.
static void formatAdc(int32_t value, char* out, size_t size) { std::snprintf(out, size, "%04ld", (long)value); }

// The steps are 1, 10 and 100 stored units in every policy; the labels say what a step means in
// the decimals shown.
static const StepPolicy wholeTwo = {.cycle = {1, 10}, .labels = {"X1", "X10"}};
static const StepPolicy tenthsTwo = {.cycle = {1, 10}, .labels = {"X0.1", "X1"}};
static const StepPolicy wholeThree = {.cycle = {1, 10, 100}, .labels = {"X1", "X10", "X100"}};
static const StepPolicy tenthsThree = {.cycle = {1, 10, 100}, .labels = {"X0.1", "X1.0", "X10.0"}};
static const StepPolicy hundredthsThree = {.cycle = {1, 10, 100}, .labels = {"X0.01", "X0.10", "X1.00"}};

static const StepPolicy* displaySteps() {
    if (calibrationKind == calibrationTemperature) return &wholeTwo;
    // Pressure in unit 1 is whole units; other units are tenths, matching formatDisplay.
    if (calibrationKind == calibrationPressure) return editedPressureChannel->unit == 1 ? &wholeTwo : &tenthsTwo;
    uint8_t d = editedGenericChannel->decimalPoint;
    // A decimalPoint other than 1 or 2 steps in whole units.
    return d == 1 ? &tenthsThree : d == 2 ? &hundredthsThree : &wholeThree;
}
static const StepPolicy* adcSteps() { return &wholeThree; }

static void pointsText(char* out, size_t size) { std::snprintf(out, size, "%d", (int)workingPointCount()); }

static void backToChannelPage() {
    // The copy comes before saveSettings, so the saved settings hold the edited table.
    std::memcpy(&calibrationTarget(), &workingCalibration, sizeof workingCalibration);
    saveSettings();
    void (*action)() = calibrationKind == calibrationPressure      ? calibratePressureSender
                       : calibrationKind == calibrationTemperature ? calibrateTemperatureSender
                                                                   : calibrateGenericSender;
    // The cursor lands on the calibrate row that opened this page.
    selectedRow = analogActionPosition(action);
    currentPage = returnPage ? returnPage : analogOwnerPage();
}

// POINTS runs 2..16 even though a table holds more slots; ten rows show at a time.
static const PointTable senderTable = {
    .titles = titles,
    .head = {.label = "POINTS: ", .kind = rowNumber, .field = SETUP_FIELD(workingCalibration, pointCount), .min = 2,
             .max = 16, .step = 1, .format = pointsText},
    .points = workingPointCount,
    .columns = {{.label = "DISPLAY %d: ", .read = readDisplay, .write = writeDisplay, .format = formatDisplay,
                 .edit = editDisplay, .range = {0, 999}, .steps = displaySteps},
                {.label = "ADC %d: ", .read = readAdc, .write = writeAdc, .format = formatAdc, .edit = editAdc,
                 .range = {0, 4095}, .steps = adcSteps}},
    .columnCount = 2,
    .visible = 10,
    .live = {.x = 100, .y = 230, .font = 10, .align = 1, .colour = 247, .text = liveText},
    .back = backToChannelPage,
};

void senderCalibrationPage() { runPointTable(senderTable); }

void openSenderCalibration(uint8_t kind) {
    // A kind past generic is treated as generic, so calibrationTarget always has a channel to
    // return.
    calibrationKind = kind <= calibrationGeneric ? kind : (uint8_t)calibrationGeneric;
    // The table is copied before any edit, and selection, scroll and edit mode start fresh.
    std::memcpy(&workingCalibration, &calibrationTarget(), sizeof workingCalibration);
    selectedRow = 0;
    listTop = 0;
    editMode = 0;
    // The owner page is remembered now, so BACK returns to the page the edit came from.
    returnPage = analogOwnerPage();
    currentPage = senderCalibrationPage;
}

// Reopens with the kind already set, which is how the entry's open action is reached.
void openSenderCalibrationPage() { openSenderCalibration(calibrationKind); }

// This entry has no rows; it only names the page and its open action, while titles() gives the
// real title at run time.
const SetupPage senderCalibrationEntry = {
    .title = "PRESSURE SETUP",
    .subtitle = "CALIBRATE SENDER",
    .name = "senderCalibrationPage",
    .handler = senderCalibrationPage,
    .open = openSenderCalibrationPage,
    .reached = "CALIBRATE SENDER of a USER sender (pressure, temperature, generic); a script sets calibrationKind",
    .doc = "POINTS 2..16 (wraps), then DISPLAY n and ADC n of each point on a working copy "
           "(workingCalibration); ADC 0..4095, DISPLAY 0..999: up from the top gives 0, down from 0 the top, "
           "a step below 0 stops at 0; the live ADC line under them; BACK writes the table to the "
           "channel's calibration, EXIT drops it",
};
