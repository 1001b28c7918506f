/*
 * Defines ASI SETUP and its ZERO ASI confirmation as data tables run by the setup toolkit. Each
 * V-speed row takes its limits from a function that reads the neighbouring V-speeds at the time of
 * the call, so editing one moves the others' limits. An edit past a neighbour takes that
 * neighbour's value. The calibration factor row saves the calibration on each change, and the page
 * saves it again on leaving; other rows save through saveSettings. ZERO ASI shows the live pitot
 * minus static pressure and stores it as the sensor zero on its second choice.
 */
#include "efis/asi_setup.h"

#include <cstdio>

#include "airdata/airdata.h"
#include "airdata/sensor_readings.h"
#include "gfx/icon_data.h"
#include "records/persistence.h"
#include "records/records.h"
#include "records/setting_choices.h"

static const char* const speedUnits[] = {"mph", "km/h", "kts"};
static const char* const filterNames[] = {"NONE", "FAST", "SLOW"};

// Each V-speed lies between its neighbours: vs0 <= vs1 <= vfe <= vno <= vne <= ASI SPAN, with 10
// the floor of vs0, vx and vy.
static SetupRange vneRange() { return {unitSettings.vno, unitSettings.asiSpan}; }
// Example: with Vfe 80 and Vne 150, Vno may run from 80 to 150.
static SetupRange vnoRange() { return {unitSettings.vfe, unitSettings.vne}; }
static SetupRange vfeRange() { return {unitSettings.vs1, unitSettings.vno}; }
static SetupRange vs1Range() { return {unitSettings.vs0, unitSettings.vfe}; }
static SetupRange vs0Range() { return {10, unitSettings.vs1}; }
// Vx and Vy are not chained to the other V-speeds; they only stay within 10 and the span.
static SetupRange climbRange() { return {10, unitSettings.asiSpan}; }

static void calibrationText(char* out, size_t size) {
    // With factor 100 at 85 mph this reads "100% 85mph"; %% prints a literal percent sign.
    std::snprintf(out, size, "%d%% %umph", (int)calibration.asiCalFactor, (unsigned)indicatedAirspeedMph);
}

// Every V-speed row shares the neighbour end rule and the speed unit suffix. Its doc string is
// joined from literals at compile time.
#define V_SPEED(text, name, rangeOf, between)                                                                   \
    {.label = text, .kind = rowNumber, .field = SETUP_FIELD(unitSettings, name), .end = endNeighbour,          \
     .range = rangeOf, .suffixOf = speedUnitLabel, .doc = "between " between "; past one takes the other's value"}

// ZERO ASI SENSOR must stay row 0, because the confirmation page returns to parentRow 0.
static const SetupRow asiRows[] = {
    {.label = "ZERO ASI SENSOR", .kind = rowAction, .action = openZeroAsi, .doc = "push: the ZERO ASI confirmation"},
    {.label = "ASI UNIT: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, speedUnit), .max = 2, .names = speedUnits},
    {.label = "ASI FILTER: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, asiFilter), .max = 2, .names = filterNames},
    {.label = "ASI SPAN (TAPE&DIAL): ", .kind = rowNumber, .field = SETUP_FIELD(unitSettings, asiSpan), .min = 10,
     .max = 450, .suffixOf = speedUnitLabel},
    {.label = "ASI IN VIEW (TAPE): ", .kind = rowNumber, .field = SETUP_FIELD(unitSettings, asiInView), .min = 10,
     .max = 100, .suffix = "%"},
    V_SPEED("Vne (NEVER EXCEED SPEED): ", vne, vneRange, "Vno and ASI SPAN"),
    V_SPEED("Vno (MAX MANEUVERING SPEED): ", vno, vnoRange, "Vfe and Vne"),
    V_SPEED("Vfe (MAX FLAP SPEED): ", vfe, vfeRange, "Vs1 and Vno"),
    V_SPEED("Vs1 (MIN SAFE SPEED, NORMAL): ", vs1, vs1Range, "Vs0 and Vfe"),
    V_SPEED("Vs0 (MIN SAFE SPEED, LANDING): ", vs0, vs0Range, "10 and Vs1"),
    V_SPEED("Vx (BEST ANGLE OF CLIMB): ", vx, climbRange, "10 and ASI SPAN"),
    V_SPEED("Vy (BEST RATE OF CLIMB): ", vy, climbRange, "10 and ASI SPAN"),
    {.label = "Vs ALARM: ", .kind = rowOnOff, .field = SETUP_FIELD(unitSettings, vsAlarmOn)},
    {.label = "Vne ALARM: ", .kind = rowOnOff, .field = SETUP_FIELD(unitSettings, vneAlarmOn)},
    {.label = "ASI CALIBRATION FACTOR: ", .kind = rowNumber, .field = SETUP_FIELD(calibration, asiCalFactor), .min = 50,
     .max = 150, .step = 1, .format = calibrationText, .end = endStop, .changed = saveCalibration, .suffix = "%",
     .doc = "50..150 %, stops; shown with the indicated airspeed in mph"},
};

#undef V_SPEED

// The V-speeds take steps of 1 or 10.
static const StepPolicy asiSteps = {.cycle = {1, 10}, .labels = {"X1", "X10"}};

// parentRow 1 returns to the EFIS setup menu cell that opens this page, and steps applies the
// X1/X10 cycle.
const SetupPage asiSetup = {
    .title = "EFIS SETUP",
    .subtitle = "ASI SETUP",
    .rows = asiRows,
    .parentSlot = &efisSetupMenuHandler,
    .parentRow = 1,
    .changed = saveSettings,
    .leave = saveCalibration,
    .rowCount = setupRowCount(asiRows),
    .steps = &asiSteps,
    .name = "asiSetupPage",
    .handler = asiSetupPage,
    .open = openAsiSetup,
    .reached = "EFIS setup menu, cell 1",
};

void asiSetupPage() { runSetupPage(asiSetup); }

void openAsiSetup() { openSetupPage(asiSetupPage); }

// Example: pitot 101500 and static 101325 store 175, which is 1.75 mb. A difference of 40000 would
// store 32767.
void zeroAsiSensor() {
    // Computed wide and bounded: two pressures of any size cannot overflow the 16-bit zero.
    double difference = (double)livePitotPressure - (double)liveStaticPressure;
    if (difference > 32767.0) difference = 32767.0;
    if (difference < -32768.0) difference = -32768.0;
    calibration.asiZero = (int16_t)difference;
}

static void asiPressureText(char* out, size_t size) {
    // This is the same difference as the stored zero, shown in mb to two decimals without the
    // 16-bit bound, e.g. 175 reads "1.75mB".
    std::snprintf(out, size, "ASI PRESSURE: %.2fmB", ((double)livePitotPressure - (double)liveStaticPressure) / 100.0);
}

// The second choice zeroes the sensor. Either way the page returns to ASI SETUP row 0, the row
// that opened it.
static const ChoicePage zeroAsi = {
    .title = "ASI SETUP",
    .subtitle = "ZERO ASI",
    .lines = {"ARE YOU SURE YOU WANT TO", "ZERO THE ASI SENSOR"},
    .picture = &iconWarning,
    .live = {.x = 125, .y = 230, .text = asiPressureText},
    .onSecond = zeroAsiSensor,
    .parent = asiSetupPage,
    .parentRow = 0,
};

void zeroAsiPage() { runChoicePage(zeroAsi); }

void openZeroAsi() { openChoicePage(zeroAsiPage); }

// Describes the confirmation page with the same handler and opener as above. It has no rows of its
// own.
const SetupPage zeroAsiEntry = {
    .title = "ASI SETUP",
    .subtitle = "ZERO ASI",
    .parent = asiSetupPage,
    .name = "zeroAsiPage",
    .handler = zeroAsiPage,
    .open = openZeroAsi,
    .reached = "ASI SETUP, ZERO ASI SENSOR",
    .doc = "NO/YES with the live pitot minus static pressure; YES stores it in hundredths of mb as "
           "calibration.asiZero (bounded to -32768..32767)",
};
