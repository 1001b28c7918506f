/*
 * Runs the two tank calibration pages through the shared point table; TANK_TABLE stamps out one
 * table and handler per tank. Each page edits six readings stored in the tank's unitSettings
 * array, each labelled with its volume. In SENDER mode a reading is captured from the live
 * sensorInputs value, and in MANUAL mode it is stepped by the knob. Leaving either page calls
 * checkTankCalibration, which saves and moves on only when the readings hold one slope; otherwise
 * it sends the user to SLOPE ERROR. openTankCalibration resets the mode and the cursor before
 * switching pages.
 */
#include "ems/tank_calibration.h"

#include <cstdio>
#include <cstring>

#include "ems/fuel_flow.h"
#include "ems/slope_error.h"
#include "ems/tank_setup.h"
#include "records/persistence.h"
#include "records/records.h"
#include "records/sensor_inputs.h"
#include "ui/kit/point_table.h"

// One mode is shared by both tanks; openTankCalibration resets it to SENDER on every opening.
uint8_t tankCalibrationMode;

static const char* const calibrationModes[] = {"SENDER", "MANUAL"};
constexpr uint8_t tankPoints = 6;
constexpr int32_t readingTop = 4096;  // a typed reading runs 0..4096

// The readings live packed in the settings record: read and written by bytes.
static int16_t* tankReadings(uint8_t tank) {
    return tank == 1 ? unitSettings.tank1Calibration : unitSettings.tank2Calibration;
}
static int32_t readingOf(uint8_t tank, uint8_t point) {
    int16_t v;
    std::memcpy(&v, reinterpret_cast<char*>(tankReadings(tank)) + point * sizeof v, sizeof v);
    return v;
}
// The value is cut to int16_t; the editor and range keep it within 0..4096, which fits.
static void setReading(uint8_t tank, uint8_t point, int32_t value) {
    int16_t v = (int16_t)value;
    std::memcpy(reinterpret_cast<char*>(tankReadings(tank)) + point * sizeof v, &v, sizeof v);
}

bool tankCalibrationSlopeOk(const int16_t* r) {
    // The direction comes from the two ends; after that every neighbouring pair must move strictly
    // that way. {100,200,200,300,400,500} counts as rising but fails at the equal pair, and six
    // equal readings fail too.
    bool rising = r[0] <= r[tankPoints - 1];
    for (uint8_t k = 1; k < tankPoints; k++)
        if (rising ? r[k] <= r[k - 1] : r[k] >= r[k - 1]) return false;
    return true;
}

// Each point's label is its volume: k fifths of the tank size.
static void pointLabel(uint8_t tank, uint8_t point, char* out, size_t size) {
    // A fifth of the size is size * 20 / 100. In whole litres, size 50 at point 3 gives
    // 3*50*20/100 = 30, shown as "30L: ". In tenths, size 500 at point 3 gives 500*20*3*0.001 =
    // 30.0, shown as "30.0L: " or "30.0G: ".
    int32_t tankSize = tank == 1 ? unitSettings.tank1Size : unitSettings.tank2Size;
    if (fuelLevelsInTenths()) std::snprintf(out, size, "%.1f%s: ", tankSize * 20 * point * 0.001, fuelInGallons() ? "G" : "L");
    else std::snprintf(out, size, "%ldL: ", (long)(point * tankSize * 20 / 100));
}

// MANUAL: + past 4096 gives 0, - below the step gives 4096. SENDER: the knob types nothing.
static void editReading(uint8_t tank, uint8_t point, int32_t direction) {
    // In SENDER mode the push captures the live reading instead (captures, capture).
    if (tankCalibrationMode != calibrateManually) return;
    int32_t v = readingOf(tank, point), step = stepMultiplier;
    // With step 100: a reading of 4000 plus the step is 4100, past 4096, so + gives 0; a reading
    // of 50 is below 100, so - gives 4096. A negative stored reading goes to 0 on + and to 4096 on
    // -.
    if (direction > 0) setReading(tank, point, v < 0 || v + step > readingTop ? 0 : v + step);
    else setReading(tank, point, v < step || v > readingTop ? readingTop : v - step);
}

static const StepPolicy manualSteps = {.cycle = {1, 10, 100}, .labels = {"X1", "X10", "X100"}};
// No step policy is offered in SENDER mode, where the knob types nothing.
static const StepPolicy* readingSteps() { return tankCalibrationMode == calibrateManually ? &manualSteps : nullptr; }
static bool capturing() { return tankCalibrationMode == calibrateBySender; }

void checkTankCalibration(uint8_t tank, bool exit) {
    // Any number other than 1 becomes tank 2, so the reads, the error page and the way out all
    // agree on one tank.
    tank = tank == 1 ? 1 : 2;
    int16_t readings[tankPoints];
    for (uint8_t k = 0; k < tankPoints; k++) readings[k] = (int16_t)readingOf(tank, k);
    if (!tankCalibrationSlopeOk(readings)) {
        // Nothing has been saved yet, so SLOPE ERROR returns to this tank's page with the readings
        // still in memory as edited.
        showSlopeError(tank == 1 ? tank1CalibrationPage : tank2CalibrationPage);
        return;
    }
    // Saving happens only after the slope check, so this path never stores a table of mixed slope.
    saveSettings();
    editMode = 0;
    if (exit) {
        exitToMainScreen();  // which derives the fuel arrangement again
    } else {
        // Index 6 of the tank rows: mode, size, alarm switch, alarm level, caution, add to range,
        // then CALIBRATE TANK. Inserting a row before it moves this index.
        selectedRow = 6;  // CALIBRATE TANK
        currentPage = tank == 1 ? tank1SetupPage : tank2SetupPage;
    }
}

// n is pasted into the titles, the live format and the sensor field, so each lambda captures
// nothing and stays a plain function pointer. The head row is MODE (two choices). The live line
// shows tankNRaw, and capture copies that same raw value into the selected point.
#define TANK_TABLE(n)                                                                                            \
    static const PointTable tank##n##Table = {                                                                   \
        .title = "TANK " #n " SETUP",                                                                            \
        .subtitle = "TANK " #n " CALIBRATE",                                                                     \
        .head = {.label = "MODE: ", .kind = rowChoice, .field = SETUP_VALUE(tankCalibrationMode), .max = 1,      \
                 .names = calibrationModes},                                                                     \
        .points = [] { return tankPoints; },                                                                     \
        .columns = {{.labelOf = [](uint8_t point, char* out, size_t size) { pointLabel(n, point, out, size); }, \
                     .read = [](uint8_t point) { return readingOf(n, point); },                                  \
                     .write = [](uint8_t point, int32_t value) { setReading(n, point, value); },                \
                     .edit = [](uint8_t point, int32_t direction) { editReading(n, point, direction); },         \
                     .range = {0, readingTop},                                                                   \
                     .steps = readingSteps}},                                                                    \
        .columnCount = 1,                                                                                        \
        .visible = 7,                                                                                            \
        .live = {.x = 100, .y = 200, .font = 10, .align = 1, .colour = 247, .format = "TANK " #n " ADC: %u ",    \
                 .value = SETUP_FIELD(sensorInputs, tank##n##Raw)},                                              \
        .leave = [](bool exit) { checkTankCalibration(n, exit); },                                               \
        .captures = capturing,                                                                                   \
        .capture = [] { return (int32_t)sensorInputs.tank##n##Raw; },                                            \
    };                                                                                                           \
    void tank##n##CalibrationPage() { runPointTable(tank##n##Table); }

TANK_TABLE(1)
TANK_TABLE(2)
#undef TANK_TABLE

void openTankCalibration(uint8_t tank) {
    // Every opening starts in SENDER mode on row 0, MODE, with no edit in progress.
    tankCalibrationMode = calibrateBySender;
    selectedRow = 0;
    listTop = 0;
    editMode = 0;
    currentPage = tank == 1 ? tank1CalibrationPage : tank2CalibrationPage;
}

#define CALIBRATION_ENTRY(n)                                                                                     \
    {.title = "TANK " #n " SETUP",                                                                               \
     .subtitle = "TANK " #n " CALIBRATE",                                                                        \
     .name = "tank" #n "CalibrationPage",                                                                        \
     .handler = tank##n##CalibrationPage,                                                                        \
     .open = [] { openTankCalibration(n); },                                                                     \
     .reached = "TANK " #n " SETUP, CALIBRATE TANK (mode SENDER)",                                               \
     .doc = "MODE SENDER/MANUAL, then the six readings (tank" #n "Calibration) labelled with their volumes "     \
            "(empty, each fifth, full) and the live TANK " #n " ADC line; SENDER: a push copies the live "       \
            "reading into the point; MANUAL: 0..4096, + past 4096 gives 0, - below the step 4096; EXIT and BACK "  \
            "accept only readings that all rise or all fall, else SLOPE ERROR"}

// These are the catalogue's descriptions of the two pages; the handler and opener are the ones
// defined above.
const SetupPage tank1CalibrationEntry = CALIBRATION_ENTRY(1);
const SetupPage tank2CalibrationEntry = CALIBRATION_ENTRY(2);
#undef CALIBRATION_ENTRY
