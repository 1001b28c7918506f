/*
 * Calibrates the accelerometer in up to four steps, each taken only while the raw readings show
 * the unit standing in that step's position. startGCalibration sets gCalStep to the one step asked
 * for, or to allSteps for all in turn, sets gCalShownStep to the step to show, and switches to the
 * step page. On a push there, takeStep writes zeros or scales into calibration. A one-step run
 * then saves and returns to the list, while an all-steps run moves on to the next step until step
 * 3 is taken. Step 1 stores accelZeroZ, which step 3 both checks against and divides by.
 */
#include "efis/g_force_calibration.h"

#include <cstdio>

#include "airdata/sensor_readings.h"
#include "efis/calibrate.h"
#include "gfx/icon_data.h"
#include "gfx/mif.h"
#include "gfx/palette.h"
#include "gfx/text.h"
#include "records/persistence.h"
#include "records/records.h"

uint8_t gCalStep;
uint8_t gCalShownStep;

static constexpr uint8_t allSteps = 4;
static constexpr int32_t level = 25;    // counts: an axis at 0g reads within +-level
static constexpr int32_t oneG = 220;    // counts: an axis at 1g reads above this
static constexpr int32_t oneGZ = 210;   // the Z axis at 1g on the last step

static const char* const stepTexts[4] = {"X-AXIS 0G / Y-AXIS 0G", "Z-AXIS 0G / X-AXIS 1G", "Y-AXIS 1G", "Z-AXIS 1G"};

// The band is exclusive at both ends: with level 25, readings -24..24 count as 0g, but -25 and 25
// do not.
static bool near0(int32_t v) { return v > -level && v < level; }

// Each case checks that the axes meant to read 0g are near zero and that the 1g axis is above its
// threshold. Steps 1 to 3 also require the 1g axis to exceed its stored zero, so takeStep's
// 1/(reading - zero) never divides by zero and never goes negative. Step 0 needs only Z at 1g,
// since it stores the X and Y zeros. Any step outside 0..3 is never in position.
bool gCalInPosition(uint8_t step) {
    int32_t x = accelRawX, y = accelRawY, z = accelRawZ;
    switch (step) {
    case 0: return near0(x) && near0(y) && z > oneG;
    case 1: return x > oneG && near0(y) && near0(z) && x - calibration.accelZeroX > 0;
    case 2: return near0(x) && y > oneG && near0(z) && y - calibration.accelZeroY > 0;
    case 3: return near0(x) && near0(y) && z > oneGZ && z - calibration.accelZeroZ > 0;
    default: return false;
    }
}

// A scale is the reciprocal of counts per g. For example, an X reading of 250 with a zero of 10
// gives 1/240, about 0.0042. The zeros are narrowed to int16_t when stored.
static void takeStep(uint8_t step) {
    int32_t x = accelRawX, y = accelRawY, z = accelRawZ;
    switch (step) {
    case 0:
        calibration.accelZeroX = (int16_t)x;
        calibration.accelZeroY = (int16_t)y;
        break;
    case 1:
        // The Z zero is taken in the step-1 position, where X reads 1g and Z reads 0g, and becomes
        // the base for step 3's Z scale.
        calibration.accelScaleX = 1.0f / (float)(x - calibration.accelZeroX);
        calibration.accelZeroZ = (int16_t)z;
        break;
    case 2: calibration.accelScaleY = 1.0f / (float)(y - calibration.accelZeroY); break;
    case 3: calibration.accelScaleZ = 1.0f / (float)(z - calibration.accelZeroZ); break;
    default: break;
    }
}

// ---- The list ----

static void allAxesLabel(char* out, size_t size) { std::snprintf(out, size, "CALIBRATE ALL AXIS"); }
// Each label appends the values the row's step last stored, so the list shows the current
// calibration.
static void zeroXYLabel(char* out, size_t size) {
    std::snprintf(out, size, "X-AXIS 0G / Y-AXIS 0G     (%d / %d)", (int)calibration.accelZeroX, (int)calibration.accelZeroY);
}
static void scaleXLabel(char* out, size_t size) {
    std::snprintf(out, size, "X-AXIS 1G / Z-AXIS 0G     (%.4f / %d)", (double)calibration.accelScaleX,
                  (int)calibration.accelZeroZ);
}
static void scaleYLabel(char* out, size_t size) {
    std::snprintf(out, size, "Y-AXIS 1G                       (%.4f)", (double)calibration.accelScaleY);
}
static void scaleZLabel(char* out, size_t size) {
    std::snprintf(out, size, "Z-AXIS 1G                       (%.4f)", (double)calibration.accelScaleZ);
}

// Each action passes its list row; startGCalibration maps row 0 to all steps and rows 1..4 to
// steps 0..3.
static void startAll() { startGCalibration(0); }
static void startZeroXY() { startGCalibration(1); }
static void startScaleX() { startGCalibration(2); }
static void startScaleY() { startGCalibration(3); }
static void startScaleZ() { startGCalibration(4); }

static const SetupRow listRows[] = {
    {.label = "CALIBRATE ALL AXIS", .kind = rowAction, .action = startAll, .labelText = allAxesLabel,
     .doc = "push: steps 0 to 3 in turn"},
    {.label = "X-AXIS 0G / Y-AXIS 0G (accelZeroX / accelZeroY)", .kind = rowAction, .action = startZeroXY,
     .labelText = zeroXYLabel, .doc = "push: step 0, sets calibration.accelZeroX and accelZeroY"},
    {.label = "X-AXIS 1G / Z-AXIS 0G (accelScaleX / accelZeroZ)", .kind = rowAction, .action = startScaleX,
     .labelText = scaleXLabel, .doc = "push: step 1, sets calibration.accelScaleX and accelZeroZ"},
    {.label = "Y-AXIS 1G (accelScaleY)", .kind = rowAction, .action = startScaleY, .labelText = scaleYLabel,
     .doc = "push: step 2, sets calibration.accelScaleY"},
    {.label = "Z-AXIS 1G (accelScaleZ)", .kind = rowAction, .action = startScaleZ, .labelText = scaleZLabel,
     .doc = "push: step 3, sets calibration.accelScaleZ"},
};

const SetupPage gForceCalibrationList = {
    .title = "G-FORCE",
    .subtitle = "CALIBRATE",
    .rows = listRows,
    .parent = calibrateSetupPage,
    .parentRow = calibrateRowGForce,
    .leave = saveCalibration,
    .rowCount = setupRowCount(listRows),
    .name = "gForceCalibrationPage",
    .handler = gForceCalibrationPage,
    .open = openGForceCalibration,
    .reached = "CALIBRATE, CALIBRATE G-FORCE",
};

void gForceCalibrationPage() { runSetupPage(gForceCalibrationList); }

void openGForceCalibration() { openSetupPage(gForceCalibrationPage); }

// For example, row 0 gives gCalStep 4 and shown step 0, while row 3 gives gCalStep 2 and shown
// step 2.
void startGCalibration(uint8_t row) {
    gCalStep = row == 0 ? allSteps : (uint8_t)(row - 1);
    gCalShownStep = row == 0 ? 0 : (uint8_t)(row - 1);
    editMode = 0;
    currentPage = gForceStepPage;
}

// ---- The step page ----

static void backToList() { openSetupPage(gForceCalibrationPage, gCalStep >= allSteps ? 0 : (uint8_t)(gCalStep + 1)); }

// gCalShownStep above 3 is reset to 0 before it indexes stepTexts. Position is read once per call
// and that result both draws the picture and gates the push. BACK and a finished step return
// through backToList, which puts the list cursor back on the row that started the run: row 0 after
// all steps, else gCalStep + 1.
void gForceStepPage() {
    if (gCalShownStep > 3) gCalShownStep = 0;
    bool inPosition = gCalInPosition(gCalShownStep);
    drawTitleBar("G-FORCE", "CALIBRATE");
    drawText(240, 60, "CALIBRATE", 10, 0, colourWhite);
    drawText(240, 90, stepTexts[gCalShownStep], 10, 0, colourWhite);
    notePageRow(stepTexts[gCalShownStep], inPosition ? " IN POSITION" : " NOT IN POSITION");
    drawMifImage(215, 130, inPosition ? &iconInPosition : &iconOutOfPosition);
    char text[96];
    std::snprintf(text, sizeof text, "X:%d   Y:%d   Z:%d", (int)accelRawX, (int)accelRawY, (int)accelRawZ);
    drawPageLine(120, 200, text, 10, 1, colourWhite);
    std::snprintf(text, sizeof text, "X:%.1fG   Y:%.1fG   Z:%.1fG", (double)accelGX, (double)accelGY, (double)accelGZ);
    drawPageLine(120, 220, text, 10, 1, colourWhite);
    drawSetupKeys(setupKeyBack);

    // Key 1 saves and exits to the main screen. Key 2 returns to the list, whose leave hook is
    // saveCalibration. Key 6 takes the shown step.
    uint8_t key = keyCode;
    keyCode = 0;
    switch (key) {
    case 1:
        saveCalibration();
        exitToMainScreen();
        break;
    case 2: backToList(); break;
    case 6:
        if (!inPosition) break;  // refused: the unit must stand as the step says
        takeStep(gCalShownStep);
        // A single step, or step 3 of an all-steps run, saves and returns to the list. Otherwise
        // the next step is shown without saving yet.
        if (gCalStep != allSteps || gCalShownStep == 3) {
            saveCalibration();
            backToList();
        } else {
            gCalShownStep++;
        }
        break;
    default: break;
    }
}

// open is startAll, so opening this entry directly starts an all-steps run from step 0.
const SetupPage gForceStepEntry = {
    .title = "G-FORCE",
    .subtitle = "CALIBRATE",
    .parent = gForceCalibrationPage,
    .name = "gForceStepPage",
    .handler = gForceStepPage,
    .open = startAll,
    .reached = "a push on a row of the G-force calibration list",
    .doc = "the step's position (X-AXIS 0G / Y-AXIS 0G, Z-AXIS 0G / X-AXIS 1G, Y-AXIS 1G, Z-AXIS 1G) with an "
           "OK or not-OK picture and the raw and scaled readings; a push takes the step only in position; "
           "a 1g reading not above its 0g reading is refused",
};
