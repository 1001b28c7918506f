// The fuel setup pages: FUEL SETUP's rows by flow switches and mode, its K-factors at both ends,
// the tank pages by mode and unit kind with their volume texts and level limits, the calibration
// labels, capture and typed readings, the slope check and SLOPE ERROR, the fuel arrangement after
// each way out, recalled values beyond every table, and the README's pictures.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <string>

#include "ems/fuel_setup.h"
#include "ems/slope_error.h"
#include "ems/tank_calibration.h"
#include "ems/tank_setup.h"
#include "engine_fixture.h"
#include "gfx/primitives.h"
#include "host/host_state.h"
#include "page_driver.h"
#include "screen_file.h"
#include "ui/ems_setup_menu.h"
#include "ui/kit/page.h"
#include "ui/main_screen.h"

namespace {

// The key codes the pages read from keyCode; codes 4 and 5 take no part in these tests.
enum : uint8_t { keyExit = 1, keyBack = 2, keyStep = 3, keyPush = 6, keyPlus = 7, keyMinus = 8 };

class FuelSetup : public EngineFixture {
  protected:
    // Each test starts with no key waiting, the step multiplier at 1 and out of edit mode, which
    // the cases below assume.
    void SetUp() override {
        EngineFixture::SetUp();
        registerAllState();
        buildTrigTables();
        installTopPages();
        keyCode = 0;
        stepMultiplier = 1;
        editMode = 0;
    }
    static void open(PageHandler page, uint8_t row = 0) {
        openSetupPage(page, row);
        // One frame after opening draws the rows, so labels and values can be read at once.
        pageFrame();
    }
    static std::string value(uint8_t position) { return pageRowValue(position); }
    // Keys 7 or 8 in edit mode on the row at a position, with the multiplier given.
    static void turn(uint8_t position, uint8_t key, uint16_t multiplier = 1) { pageTurnRow(position, key, multiplier); }
};

// ---- FUEL SETUP ----

TEST_F(FuelSetup, RowsFollowTheFlowSwitchesAndMode) {
    // The rows follow a rule: KFACTOR n follows FLOW n when that switch is on, MODE shows once any
    // flow is on, INJECTOR only in mode 1 and FLOW MODE only with both flows on in mode 0.
    struct Case {
        uint8_t flow1, flow2, mode;
        const char* rows;
    } cases[] = {
        {0, 0, 0, "UNIT|SPEED|FLOW 1|FLOW 2|TANK 1 SETUP|TANK 2 SETUP|FUEL PRESSURE SETUP"},
        {0, 0, 1, "UNIT|SPEED|FLOW 1|FLOW 2|TANK 1 SETUP|TANK 2 SETUP|FUEL PRESSURE SETUP"},
        {1, 0, 0, "UNIT|SPEED|FLOW 1|KFACTOR 1|FLOW 2|MODE|TANK 1 SETUP|TANK 2 SETUP|FUEL PRESSURE SETUP"},
        {1, 0, 1, "UNIT|SPEED|FLOW 1|KFACTOR 1|FLOW 2|MODE|INJECTOR|TANK 1 SETUP|TANK 2 SETUP|FUEL PRESSURE SETUP"},
        {0, 1, 0, "UNIT|SPEED|FLOW 1|FLOW 2|KFACTOR 2|MODE|TANK 1 SETUP|TANK 2 SETUP|FUEL PRESSURE SETUP"},
        {0, 1, 1, "UNIT|SPEED|FLOW 1|FLOW 2|KFACTOR 2|MODE|INJECTOR|TANK 1 SETUP|TANK 2 SETUP|FUEL PRESSURE SETUP"},
        {1, 1, 0,
         "UNIT|SPEED|FLOW 1|KFACTOR 1|FLOW 2|KFACTOR 2|MODE|FLOW MODE|TANK 1 SETUP|TANK 2 SETUP|FUEL PRESSURE SETUP"},
        {1, 1, 1,
         "UNIT|SPEED|FLOW 1|KFACTOR 1|FLOW 2|KFACTOR 2|MODE|INJECTOR|TANK 1 SETUP|TANK 2 SETUP|FUEL PRESSURE SETUP"},
    };
    for (const Case& c : cases) {
        // The injector sensitivity changes no label, only the INJECTOR row's value.
        for (uint8_t sensitivity : {0, 1}) {
            unitSettings.flow1On = c.flow1;
            unitSettings.flow2On = c.flow2;
            unitSettings.fuelFlowMode = c.mode;
            unitSettings.injectorSensitivity = sensitivity;
            open(fuelSetupPage);
            EXPECT_EQ(pageRowLabels(), c.rows) << (int)c.flow1 << (int)c.flow2 << (int)c.mode;
            std::string rows = pageRowLabels();
            if (rows.find("INJECTOR|") != std::string::npos) {
                // setupRowPosition finds where table row 7 sits among the rows shown, which shifts
                // with the KFACTOR rows above it.
                uint8_t at = setupRowPosition(fuelSetup, 7);
                EXPECT_EQ(value(at), sensitivity ? "HIGH" : "LOW");
            }
        }
    }
}

TEST_F(FuelSetup, SpeedTogglesAndInjectorModeEndsDualFlow) {
    open(fuelSetupPage);
    struct Case {
        uint8_t from, key, to;
    } speeds[] = {{0, keyPlus, 1}, {1, keyPlus, 0}, {1, keyMinus, 0}, {2, keyPlus, 0}, {200, keyMinus, 0}};
    for (const Case& c : speeds) {
        unitSettings.fuelRangeSpeedSource = c.from;
        turn(1, c.key);
        // The unary plus makes gtest print the uint8_t as a number, not a character.
        EXPECT_EQ(+unitSettings.fuelRangeSpeedSource, c.to) << (int)c.from;
    }
    unitSettings.flow2On = 1;
    unitSettings.dualFlowMode = 2;
    open(fuelSetupPage);
    EXPECT_EQ(pageRow(7), "FLOW MODE: SUMMATION");
    // Row 6 is MODE with both flows on; choosing mode 1 also clears the dual flow mode, so the
    // FLOW MODE row goes.
    turn(6, keyPlus);
    EXPECT_EQ(+unitSettings.fuelFlowMode, 1);
    EXPECT_EQ(+unitSettings.dualFlowMode, 0);
    EXPECT_EQ(pageRowLabels().find("FLOW MODE"), std::string::npos);
}

TEST_F(FuelSetup, KFactorWrapsAtBothEndsWithEachStep) {
    struct Case {
        uint16_t from, step;
        uint8_t key;
        uint16_t to;
    } cases[] = {{60000, 1, keyPlus, 10},     {10, 1, keyMinus, 60000},   {10, 100, keyMinus, 60000},
                 {59950, 100, keyPlus, 10},   {59990, 10, keyPlus, 60000}, {15, 10, keyMinus, 60000},
                 {7000, 100, keyPlus, 7100},  {7000, 10, keyMinus, 6990}};
    unitSettings.flow2On = 1;
    for (const Case& c : cases) {
        // With both flows on, KFACTOR 1 is row 3 and KFACTOR 2 row 5.
        for (uint8_t row : {3, 5}) {
            // Packed fields: written and read by value, never through a reference.
            if (row == 3) unitSettings.flow1KFactor = c.from;
            else unitSettings.flow2KFactor = c.from;
            open(fuelSetupPage);
            turn(row, c.key, c.step);
            uint16_t k = row == 3 ? unitSettings.flow1KFactor : unitSettings.flow2KFactor;
            EXPECT_EQ(k, c.to) << c.from << " step " << c.step;
        }
    }
    // Key 3 steps 1 -> 10 -> 100 -> 1 on any row.
    for (uint8_t row : {0, 3, 9}) {
        open(fuelSetupPage, row);
        for (uint16_t expected : {10, 100, 1}) {
            pagePress(keyStep);
            EXPECT_EQ(stepMultiplier, expected);
        }
    }
}

// ---- Tank pages ----

TEST_F(FuelSetup, TankRowsFollowModeAndUnitKind) {
    const char* sender = "TANK 1|TANK SIZE|LOW ALARM|LOW ALARM|LOW CAUTION|ADD TO RANGE|CALIBRATE TANK|TANK FILTER";
    const char* calculated = "TANK 1|TANK SIZE|LOW ALARM|LOW ALARM|LOW CAUTION|ADD TO RANGE";
    // Mode 0 gives the sender rows, mode 1 the shorter calculated list and mode 2 only the mode
    // row; unit kinds 0 and 2 add the resolution row, 1 and 3 do not.
    struct Case {
        uint8_t mode, unit;
        std::string rows;
        uint8_t count;
    } cases[] = {
        {0, 1, sender, 8},
        {0, 0, std::string(sender) + "|TANK LITRE RESOLUTION", 9},
        {1, 3, calculated, 6},
        {1, 2, std::string(calculated) + "|TANK LITRE RESOLUTION", 7},
        {2, 0, "TANK 1", 1},
        {7, 0, "TANK 1", 1},  // a mode past the names reads as OFF
        {0, 9, std::string(sender) + "|TANK LITRE RESOLUTION", 9},  // a unit past the names reads as litres
    };
    for (const Case& c : cases) {
        unitSettings.tank1Mode = c.mode;
        unitSettings.fuelUnit = c.unit;
        open(tank1SetupPage);
        EXPECT_EQ(pageRowLabels(), c.rows) << (int)c.mode << " unit " << (int)c.unit;
        EXPECT_EQ(pageRowCount, c.count);
        // The highlight runs over the rows and wraps.
        pagePress(keyMinus);
        EXPECT_EQ(selectedRow, c.count - 1);
        pagePress(keyPlus);
        EXPECT_EQ(selectedRow, 0);
        if (c.mode == 7) {
            EXPECT_EQ(pageRow(0), "TANK 1: ?");
        }
    }
    unitSettings.tank2Mode = 0;
    unitSettings.fuelUnit = 0;
    open(tank2SetupPage);
    EXPECT_EQ(pageRow(7), "FILTER: HIGH");
    EXPECT_EQ(setupRowPosition(tank2Setup, 8), 8);
    unitSettings.tank2Mode = 1;
    pageFrame();
    // Changing the mode and drawing again without reopening is enough for the rows to follow.
    EXPECT_EQ(pageRow(6), "TANK LITRE RESOLUTION: 1L");
}

TEST_F(FuelSetup, VolumesAndCalibrationLabelsBySize45) {
    struct Case {
        uint8_t unit, resolution;
        const char *size1, *size2, *labels;
    } cases[] = {
        {0, 0, "45L", "45L", "0L|9L|18L|27L|36L|45L"},
        {2, 1, "4.5L", "4.5L", "0.0L|0.9L|1.8L|2.7L|3.6L|4.5L"},
        {5, 0, "4.5G", "4.5", "0.0G|0.9G|1.8G|2.7G|3.6G|4.5G"},
    };
    unitSettings.tank2Mode = 0;
    for (const Case& c : cases) {
        unitSettings.fuelUnit = c.unit;
        unitSettings.tankLitreResolution = c.resolution;
        open(tank1SetupPage);
        EXPECT_EQ(value(1), c.size1);
        open(tank2SetupPage);
        EXPECT_EQ(value(1), c.size2);
        openTankCalibration(1);
        pageFrame();
        std::string labels = pageRowLabels();
        // substr(5) skips "MODE|"; the six points split the size into fifths, so 45 gives steps of
        // 9 and 4.5 steps of 0.9.
        EXPECT_EQ(labels.substr(5, std::strlen(c.labels)), c.labels) << labels;
        EXPECT_EQ(pageRow(7), "TANK 1 ADC: 0 ");
    }
    // A size of 0 labels every point 0.
    unitSettings.fuelUnit = 0;
    unitSettings.tank1Size = 0;
    pageFrame();
    // Redrawing the open calibration page takes up the new size at once.
    EXPECT_EQ(pageRowLabels(), "MODE|0L|0L|0L|0L|0L|0L|TANK 1 ADC");
}

TEST_F(FuelSetup, LowAlarmAndCautionRunUpToTheTankSize) {
    struct Case {
        int16_t from;
        uint16_t step;
        uint8_t key;
        int16_t to;
    } cases[] = {{40, 10, keyPlus, 0},  {5, 10, keyMinus, 45}, {44, 1, keyPlus, 45}, {45, 1, keyPlus, 0},
                 {0, 1, keyMinus, 45},  {35, 10, keyPlus, 45}, {45, 100, keyMinus, 45}, {10, 10, keyMinus, 0},
                 {300, 1, keyPlus, 0},  {300, 1, keyMinus, 45}};
    for (const Case& c : cases) {
        for (uint8_t row : {3, 4}) {
            if (row == 3) unitSettings.tank1LowAlarm = c.from;
            else unitSettings.tank1LowCaution = c.from;
            open(tank1SetupPage);
            turn(row, c.key, c.step);
            int16_t level = row == 3 ? unitSettings.tank1LowAlarm : unitSettings.tank1LowCaution;
            EXPECT_EQ(level, c.to) << c.from << " step " << c.step << " row " << (int)row;
        }
    }
    // TANK SIZE 0..999, wrapping; the step captions in tenths and whole litres.
    unitSettings.tank1Size = 999;
    open(tank1SetupPage);
    turn(1, keyPlus, 1);
    EXPECT_EQ(+unitSettings.tank1Size, 0);
    turn(1, keyMinus, 100);
    // Going below 0 wraps to the top, 999, whatever the step.
    EXPECT_EQ(+unitSettings.tank1Size, 999);
}

// ---- Calibration ----

TEST_F(FuelSetup, SlopeCheck) {
    struct Case {
        int16_t r[6];
        bool ok;
    } cases[] = {
        {{809, 680, 520, 427, 356, 251}, true},   // the defaults, falling
        {{809, 680, 520, 427, 356, 400}, false},  // the last one rises
        {{100, 200, 300, 400, 500, 600}, true},   // rising
        {{100, 200, 300, 400, 500, 500}, false},  // the last pair flat
        {{500, 500, 500, 500, 500, 500}, false},  // flat: equal ends count as rising
        {{300, 200, 100, 100, 200, 300}, false},  // equal ends, not one slope
        {{100, 200, 150, 400, 500, 600}, false},  // one step wrong
        {{-5, -4, -3, -2, -1, 0}, true},          // signed readings from a recalled image
        {{0, -1, -2, -3, -4, -30000}, true},
    };
    for (const Case& c : cases) {
        // Each set is checked both directly and through the page: BACK leaves for the tank setup
        // only when the slope passes, and shows SLOPE ERROR otherwise.
        EXPECT_EQ(tankCalibrationSlopeOk(c.r), c.ok) << c.r[0] << " " << c.r[5];
        // memcpy copies the six int16_t readings into the packed array whole.
        std::memcpy(unitSettings.tank2Calibration, c.r, sizeof c.r);
        openTankCalibration(2);
        pageFrame();
        pagePress(keyBack);
        EXPECT_EQ(currentPage, c.ok ? tank2SetupPage : slopeErrorPage);
    }
}

TEST_F(FuelSetup, CaptureAndTypedReadings) {
    openTankCalibration(1);
    // Opening a calibration page starts in SENDER mode.
    EXPECT_EQ(tankCalibrationMode, calibrateBySender);
    sensorInputs.tank1Raw = 1234;
    // Row 0 is MODE, so row 3 is the third point, index 2.
    selectedRow = 3;
    pageFrame();
    pagePress(keyPush);  // captures, no edit mode
    EXPECT_EQ(+unitSettings.tank1Calibration[2], 1234);
    EXPECT_EQ(editMode, 0);
    pagePress(keyStep);  // no multiplier in SENDER mode
    EXPECT_EQ(stepMultiplier, 1);
    // Row 0 takes edit mode; in it the knob toggles the mode.
    selectedRow = 0;
    pageFrame();
    pagePress(keyPush);
    pagePress(keyPlus);
    EXPECT_EQ(tankCalibrationMode, calibrateManually);
    pagePress(keyPush);
    struct Case {
        int16_t from;
        uint16_t step;
        uint8_t key;
        int16_t to;
    } cases[] = {{4090, 10, keyPlus, 0}, {5, 10, keyMinus, 4096}, {4096, 1, keyPlus, 0},
                 {0, 1, keyMinus, 4096}, {100, 100, keyMinus, 0}, {3996, 100, keyPlus, 4096}};
    for (const Case& c : cases) {
        unitSettings.tank1Calibration[4] = c.from;
        // Row 5 is the fifth point, index 4.
        turn(5, c.key, c.step);
        EXPECT_EQ(+unitSettings.tank1Calibration[4], c.to) << c.from << " step " << c.step;
    }
    // Key 3 on a point row in MANUAL mode: 1 -> 10 -> 100 -> 1.
    stepMultiplier = 1;
    for (uint16_t expected : {10, 100, 1}) {
        pagePress(keyStep);
        EXPECT_EQ(stepMultiplier, expected);
    }
    // In SENDER mode the knob types nothing in edit mode.
    tankCalibrationMode = calibrateBySender;
    selectedRow = 1;
    pageFrame();
    editMode = 1;
    int16_t before = unitSettings.tank1Calibration[0];
    pagePress(keyPlus);
    EXPECT_EQ(+unitSettings.tank1Calibration[0], before);
}

TEST_F(FuelSetup, SlopeErrorReturnsWithTheValuesAndEditModeKept) {
    // 400 after 356 breaks the falling default slope, so neither EXIT nor BACK may leave.
    unitSettings.tank1Calibration[5] = 400;
    openTankCalibration(1);
    pagePress(keyPush);
    pagePress(keyPlus);  // MANUAL, still in edit mode
    for (uint8_t key : {keyExit, keyBack}) {
        pagePress(key);
        EXPECT_EQ(currentPage, slopeErrorPage);
        // The slope error page remembers which calibration page to return to.
        EXPECT_EQ(slopeErrorReturnPage, tank1CalibrationPage);
        pageFrame();
        EXPECT_EQ(pageRow(0), "SLOPE ERROR");
        pagePress(keyPush);
        EXPECT_EQ(currentPage, tank1CalibrationPage);
        // Coming back keeps edit mode, row 0, MANUAL and the bad reading, so it can be corrected
        // where it was left.
        EXPECT_EQ(editMode, 1);
        EXPECT_EQ(selectedRow, 0);
        EXPECT_EQ(tankCalibrationMode, calibrateManually);
        EXPECT_EQ(+unitSettings.tank1Calibration[5], 400);
    }
    // Corrected, BACK lands on CALIBRATE TANK.
    unitSettings.tank1Calibration[5] = 251;
    pagePress(keyBack);
    EXPECT_EQ(currentPage, tank1SetupPage);
    // Row 6 is CALIBRATE TANK among the sender rows.
    EXPECT_EQ(selectedRow, 6);
    EXPECT_EQ(editMode, 0);
}

// ---- Ways out ----

TEST_F(FuelSetup, FuelArrangementAfterEachWayOut) {
    ASSERT_EQ(fuelArrangement, 0);  // flow 1 and tank 1
    // Flow 2 on, BACK: both flows and tank 1.
    open(fuelSetupPage);
    // Row 4 is FLOW 2 while only flow 1 is on; turning it on changes fuelArrangement only when the
    // page is left.
    turn(4, keyPlus);
    EXPECT_EQ(fuelArrangement, 0);
    pagePress(keyBack);
    EXPECT_EQ(currentPage, emsSetupMenuPage);
    // BACK returns to the menu cell that opens FUEL SETUP, cell 4.
    EXPECT_EQ(selectedRow, 4);
    EXPECT_EQ(fuelArrangement, 9);
    // Tank 2 to SENDER from its page: BACK does not derive, FUEL SETUP's EXIT does.
    open(fuelSetupPage);
    // With both flows on in mode 0, row 9 is TANK 2 SETUP, and FUEL SETUP remembers that row for
    // the way back.
    selectedRow = 9;
    pageFrame();
    pagePress(keyPush);
    EXPECT_EQ(currentPage, tank2SetupPage);
    EXPECT_EQ(fuelSetupRow, 9);
    turn(0, keyMinus);
    EXPECT_EQ(+unitSettings.tank2Mode, 1);
    pagePress(keyBack);
    EXPECT_EQ(currentPage, fuelSetupPage);
    EXPECT_EQ(selectedRow, 9);
    EXPECT_EQ(fuelArrangement, 9);
    pagePress(keyExit);
    EXPECT_EQ(currentPage, mainScreenPage);
    EXPECT_EQ(fuelArrangement, 10);
    // EXIT from a tank page derives.
    openTankSetup(2);
    turn(0, keyPlus);  // OFF
    pagePress(keyExit);
    EXPECT_EQ(fuelArrangement, 9);
    // An accepted EXIT from a calibration page derives; a refused one does not leave.
    unitSettings.flow2On = 0;
    openTankCalibration(1);
    // 100 as the first point breaks the slope, so this EXIT is refused and leaves the arrangement
    // as it was.
    unitSettings.tank1Calibration[0] = 100;
    pagePress(keyExit);
    EXPECT_EQ(currentPage, slopeErrorPage);
    EXPECT_EQ(fuelArrangement, 9);
    unitSettings.tank1Calibration[0] = 900;
    // PUSH leaves SLOPE ERROR for the calibration page, where EXIT now passes with 900 as the
    // first point.
    pagePress(keyPush);
    pagePress(keyExit);
    EXPECT_EQ(currentPage, mainScreenPage);
    EXPECT_EQ(fuelArrangement, 0);
    // FUEL PRESSURE SETUP's BACK returns to its row.
    open(fuelSetupPage, 8);
    pagePress(keyPush);
    EXPECT_EQ(fuelSetupRow, 8);
    pageFrame();
    pagePress(keyBack);
    EXPECT_EQ(currentPage, fuelSetupPage);
    EXPECT_EQ(selectedRow, 8);
    // The EMS setup menu's cell 4 opens the page.
    currentPage = emsSetupMenuPage;
    // Cell 4 of the EMS setup menu opens FUEL SETUP, the cell BACK returned to above.
    selectedRow = 4;
    pagePress(keyPush);
    EXPECT_EQ(currentPage, fuelSetupPage);
}

TEST_F(FuelSetup, RecalledValuesBeyondEveryTable) {
    // Each field gets a value past its table or range, as a recalled settings image could hold;
    // values past a name table read as ?.
    unitSettings.fuelUnit = 200;
    unitSettings.fuelRangeSpeedSource = 9;
    unitSettings.flow1On = 5;
    unitSettings.flow2On = 1;
    unitSettings.fuelFlowMode = 0;
    unitSettings.dualFlowMode = 77;
    unitSettings.tank1Mode = 0;
    unitSettings.tank2Mode = 1;
    unitSettings.tank1Filter = unitSettings.tank1AddToRange = unitSettings.tankLitreResolution = 250;
    unitSettings.tank1Size = -300;
    unitSettings.tank1LowAlarm = 32767;
    unitSettings.tank1LowCaution = -32768;
    for (size_t i = 0; i < std::size(unitSettings.tank1Calibration); i++) unitSettings.tank1Calibration[i] = -32768;
    unitSettings.tank2Size = 32767;
    open(fuelSetupPage);
    // A flow switch of 5 adds no KFACTOR 1 row, while flow 2 at 1 adds KFACTOR 2.
    EXPECT_EQ(pageRowLabels(), "UNIT|SPEED|FLOW 1|FLOW 2|KFACTOR 2|MODE|TANK 1 SETUP|TANK 2 SETUP|FUEL PRESSURE SETUP");
    for (uint8_t r : {0, 1, 2}) EXPECT_EQ(value(r), "?") << (int)r;
    // One key turn brings each such value back into its table: flow 1 from 5 to 0, dual flow from
    // 77 to 2, unit from 200 to 0.
    turn(2, keyPlus);
    EXPECT_EQ(+unitSettings.flow1On, 0);
    unitSettings.flow1On = 1;
    pageFrame();
    EXPECT_EQ(pageRow(7), "FLOW MODE: ?");
    turn(7, keyMinus);
    EXPECT_EQ(+unitSettings.dualFlowMode, 2);
    turn(0, keyPlus);
    EXPECT_EQ(+unitSettings.fuelUnit, 0);
    open(tank1SetupPage);
    EXPECT_EQ(pageRow(1), "TANK SIZE: -300L");
    EXPECT_EQ(value(5), "?");
    EXPECT_EQ(value(7), "?");
    EXPECT_EQ(value(8), "?");
    turn(3, keyPlus);  // the top is 0 while the size is negative
    EXPECT_EQ(+unitSettings.tank1LowAlarm, 0);
    // Resolution 250 goes to 0 on plus, as the other recalled values do.
    turn(8, keyPlus);
    EXPECT_EQ(+unitSettings.tankLitreResolution, 0);
    open(tank2SetupPage);
    // Each row is drawn once with the highlight on it over these extreme values; no result is
    // checked here.
    for (uint8_t r = 0; r < 7; r++) {
        selectedRow = r;
        pageFrame();
    }
    openTankCalibration(1);
    for (uint8_t r = 0; r < 7; r++) {
        selectedRow = r;
        pageFrame();
    }
    // The reading shows signed, and the first point is labelled 0L whatever the size.
    EXPECT_EQ(pageRow(1), "0L: -32768");
    pagePress(keyBack);
    EXPECT_EQ(currentPage, slopeErrorPage);
    // Opening a calibration page sets the mode back to SENDER, so a 9 shows as ? only when set
    // after opening.
    tankCalibrationMode = 9;
    openTankCalibration(2);
    pageFrame();
    EXPECT_EQ(value(0), "SENDER");
    tankCalibrationMode = 9;
    pageFrame();
    EXPECT_EQ(value(0), "?");
}

// ---- Pictures ----

TEST_F(FuelSetup, Pictures) {
    unitSettings.flow2On = 1;
    open(fuelSetupPage, 3);
    stepMultiplier = 100;
    pageFrame();
    // expectScreen compares the drawn frame with the named picture.
    expectScreen("setup-fuel");
    open(tank1SetupPage, 3);
    stepMultiplier = 10;
    pageFrame();
    expectScreen("setup-tank1");
    sensorInputs.tank1Raw = 612;
    openTankCalibration(1);
    selectedRow = 2;
    pageFrame();
    expectScreen("setup-tank1-calibrate");
    // 400 breaks the slope, so BACK brings up SLOPE ERROR for its picture.
    unitSettings.tank1Calibration[5] = 400;
    pagePress(keyBack);
    pageFrame();
    expectScreen("setup-slope-error");
}

}  // namespace
