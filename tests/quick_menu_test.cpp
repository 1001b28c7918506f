// The quick menu's items and windows: the rows a long menu scrolls, the fuel arrangement of every
// flag combination, and each window's keys, wraps and closing.
#include <gtest/gtest.h>

#include "airdata/airdata.h"
#include "airdata/sensor_readings.h"
#include "ems/engine_scan.h"
#include "ems/fuel_flow.h"
#include "ems/mag_check.h"
#include "gfx/primitives.h"
#include "host/unit.h"
#include "links/transponder.h"
#include "records/fuel_arrangement.h"
#include "records/records.h"
#include "records/timer_state.h"
#include "records/working_state.h"
#include "ui/altitude_bug_overlay.h"
#include "ui/backlight_overlay.h"
#include "ui/fuel_refill_overlay.h"
#include "ui/fuel_totals_overlay.h"
#include "ui/heading_bug_overlay.h"
#include "ui/kit/digit_entry.h"
#include "ui/kit/page.h"
#include "ui/main_screen.h"
#include "ui/quick_menu.h"
#include "ui/timer_overlay.h"
#include "ui/transponder_overlay.h"

namespace {

class QuickMenu : public ::testing::Test {
  protected:
    void SetUp() override {
        applySettingsDefaults();
        deriveFuelArrangement();
        installTopPages();
        currentPage = mainScreenPage;
        displayPage = 0;
        overlayCountdown = 0;
        overlayHandler = nullptr;
        keyCode = 0;
        ahrsPresent = 1;
        flightActive = 0;
        indicatedAirspeedMph = 0;
        leanMode = cruiseMode = 0;
    }
    // One frame of the main screen with the key pending; the open window takes it.
    static void press(uint8_t key) {
        keyCode = key;
        mainScreenPage();
        EXPECT_EQ(keyCode, 0);
    }
    // Opens the layout's quick menu and pushes the row holding `item`.
    static void choose(uint8_t layout, uint8_t item) {
        displayPage = layout;
        overlayCountdown = 0;
        press(6);
        uint8_t row = 0;
        while (row < quickMenuItemCount && quickMenuItems[row] != item) row++;
        ASSERT_LT(row, quickMenuItemCount) << "item " << (int)item << " not in the menu";
        selectedRow = row;
        press(6);
    }
};

TEST_F(QuickMenu, AMenuOfFifteenRowsScrollsToKeepTheHighlightOnTheScreen) {
    unitSettings.tank1Mode = 1;
    deriveFuelArrangement();
    unitSettings.transponderType = 2;
    unitSettings.apBankServoInstalled = 1;
    displayPage = 1;
    press(6);
    ASSERT_EQ(quickMenuItemCount, 15);
    mainScreenPage();
    // Fourteen rows: the frame starts at row 257 - 18 x 14 = 5, EXIT at the top, MENU below the window.
    EXPECT_EQ(quickMenuFirstRow, 1);
    EXPECT_EQ(frameBuffer[5 * 480 + 400], 15);
    struct Step {
        uint8_t key, row, first;
    } steps[] = {{8, 0, 0}, {8, 1, 0}, {7, 0, 0}, {7, 14, 1}, {7, 13, 1}};
    for (const Step& s : steps) {
        press(s.key);
        mainScreenPage();
        EXPECT_EQ(selectedRow, s.row);
        EXPECT_EQ(quickMenuFirstRow, s.first) << "row " << (int)s.row;
    }
}

TEST_F(QuickMenu, FuelArrangementOfEveryFlagCombination) {
    struct Case {
        uint8_t f1, f2, t1, t2, dual, code;
    } cases[] = {
        {0, 0, 0, 0, 0, 4},  {0, 0, 0, 2, 0, 2},  {0, 0, 2, 0, 0, 3},  {0, 0, 1, 1, 0, 9},
        {1, 1, 2, 2, 0, 7},  {1, 1, 2, 2, 1, 8},  {1, 0, 2, 2, 0, 5},  {0, 1, 2, 2, 0, 6},
        {1, 1, 0, 1, 0, 10}, {1, 1, 0, 1, 2, 11}, {1, 1, 1, 2, 0, 9},  {1, 1, 1, 2, 1, 12},
        {1, 1, 2, 0, 0, 9},  {1, 1, 2, 0, 1, 13}, {1, 0, 0, 0, 0, 11}, {0, 1, 1, 0, 0, 14},
        {1, 0, 1, 2, 0, 0},  {0, 1, 2, 1, 0, 1},  {1, 0, 2, 0, 0, 9},
        // Values a recalled image may hold: a flow flag other than 1 is off, a tank mode above 2 OFF.
        {1, 0, 7, 2, 0, 5},  {2, 0, 0, 0, 0, 4},  {1, 255, 1, 2, 1, 0}, {0, 0, 0, 9, 0, 2},
    };
    for (const Case& c : cases) {
        unitSettings.flow1On = c.f1;
        unitSettings.flow2On = c.f2;
        unitSettings.tank1Mode = c.t1;
        unitSettings.tank2Mode = c.t2;
        unitSettings.dualFlowMode = c.dual;
        deriveFuelArrangement();
        EXPECT_EQ(fuelArrangement, c.code) << (int)c.f1 << (int)c.f2 << " tanks " << (int)c.t1 << (int)c.t2
                                           << " mode " << (int)c.dual;
    }
}

TEST_F(QuickMenu, BugsWrapAndStopWhereTheyShould) {
    choose(0, quickHeadingBug);
    ASSERT_EQ(overlayHandler, headingBugOverlay);
    struct Heading {
        int16_t from;
        uint8_t key;
        int16_t to;
    } headings[] = {{355, 7, 5}, {5, 8, 355}, {0, 8, 350}, {720, 7, 10}, {-30, 8, 320}};
    for (const Heading& h : headings) {
        headingBug = h.from;
        press(h.key);
        EXPECT_EQ(+headingBug, h.to) << h.from;
    }
    magneticHeading = 123;
    press(2);
    EXPECT_EQ(+headingBug, 123);
    press(1);
    EXPECT_EQ(overlayCountdown, 0);

    choose(0, quickAltitudeBug);
    struct Altitude {
        int32_t from;
        uint8_t key;
        int32_t to;
    } altitudes[] = {{39600, 7, 39600}, {39500, 7, 40000}, {40000, 7, 40000}, {300, 8, 0},
                     {1234, 8, 730},   {0, 8, 0},         {-50, 7, 500},     {200000, 8, 99490}};
    for (const Altitude& a : altitudes) {
        altitudeBug = a.from;
        press(a.key);
        EXPECT_EQ(+altitudeBug, a.to) << a.from;
    }
    altitude = 4567;
    press(2);
    EXPECT_EQ(+altitudeBug, 4560);
    altitude = -20;
    press(2);
    EXPECT_EQ(+altitudeBug, 0);
}

TEST_F(QuickMenu, BacklightStepsByTwoBetweenTwoAndThirtyOne) {
    choose(0, quickBacklight);
    ASSERT_EQ(overlayHandler, backlightOverlay);
    unitSettings.backlight = 31;
    int down[] = {29, 27, 25, 23, 21, 19, 17, 15, 13, 11, 9, 7, 5, 3, 2, 2};
    for (int level : down) {
        press(8);
        EXPECT_EQ(+unitSettings.backlight, level);
    }
    int up[] = {4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 31, 31};
    for (int level : up) {
        press(7);
        EXPECT_EQ(+unitSettings.backlight, level);
    }
    // A level from a card beyond the range is drawn and stepped from the nearest end.
    unitSettings.backlight = 255;
    press(0);
    EXPECT_EQ(+unitSettings.backlight, 31);
    unitSettings.backlight = 0;
    press(7);
    EXPECT_EQ(+unitSettings.backlight, 4);
    press(6);
    EXPECT_EQ(overlayCountdown, 0);
}

TEST_F(QuickMenu, TimerDigitsSetThePreset) {
    struct Case {
        uint32_t preset;
        uint8_t digits[5];
    } cases[] = {{0, {0, 0, 0, 0, 0}}, {3723, {1, 0, 2, 0, 3}}, {35999, {9, 5, 9, 5, 9}}, {40000, {9, 0, 6, 4, 0}}};
    for (const Case& c : cases) {
        timerPreset = c.preset;
        choose(0, quickTimer);
        ASSERT_EQ(overlayHandler, timerOverlay);
        EXPECT_EQ(selectedRow, 0);
        // Ten hours or more show 9 in the hours with the minutes and seconds of the hour.
        for (int i = 0; i < 5; i++) EXPECT_EQ(editDigits[i], c.digits[i]) << c.preset << " digit " << i;
        press(1);
    }
    timerPreset = 0;
    choose(0, quickTimer);
    press(6);
    press(8);  // tens of minutes: 0 -> 5
    EXPECT_EQ(timerPreset, 3000u);
    press(6);
    press(6);
    press(8);  // tens of seconds: 0 -> 5
    EXPECT_EQ(timerPreset, 3050u);
    press(6);
    press(6);  // past the last digit: back to the hours
    EXPECT_EQ(selectedRow, 0);
    press(8);  // hours 0 -> 9
    EXPECT_EQ(timerPreset, 9 * 3600u + 3050u);
    press(5);
    EXPECT_EQ(timerSeconds, timerPreset);
    uint8_t on = timerOn, up = timerUp, running = timerRunning;
    press(2);
    press(3);
    press(4);
    EXPECT_NE(timerOn, on);
    EXPECT_NE(timerUp, up);
    EXPECT_NE(timerRunning, running);
}

TEST_F(QuickMenu, SquawkDigitsAreOctal) {
    unitSettings.transponderType = 1;
    struct Case {
        uint16_t code;
        uint8_t digits[4];
    } cases[] = {{1200, {1, 2, 0, 0}}, {65535, {5, 5, 3, 5}}, {7777, {7, 7, 7, 7}}, {1989, {1, 7, 7, 7}}};
    for (const Case& c : cases) {
        unitSettings.squawkCode = c.code;
        choose(0, quickTransponder);
        ASSERT_EQ(overlayHandler, transponderOverlay);
        for (uint8_t k = 0; k < 4; k++) EXPECT_EQ(editDigits[k], c.digits[k]) << c.code << " digit " << (int)k;
        press(1);
    }
    unitSettings.squawkCode = 1200;
    choose(0, quickTransponder);
    press(8);  // 1 -> 0
    press(8);  // 0 -> 7
    press(6);
    press(7);  // 2 -> 3
    press(5);
    EXPECT_EQ(+unitSettings.squawkCode, 7300);
    EXPECT_EQ(overlayCountdown, 0);
    unitSettings.vfrSquawk = 7000;
    choose(0, quickTransponder);
    press(4);
    EXPECT_EQ(+unitSettings.squawkCode, 7000);
    choose(0, quickTransponder);
    press(3);
    EXPECT_EQ(identRequest, 1);
    identRequest = 0;
    // MODE: OFF, STBY, GND, ON, ALT; a type 2 transponder has no GND.
    transponderMode = 0;
    choose(0, quickTransponder);
    for (uint8_t mode : {1, 2, 3, 4, 0}) {
        press(2);
        EXPECT_EQ(transponderMode, mode);
    }
    unitSettings.transponderType = 2;
    for (uint8_t mode : {1, 3, 4, 0}) {
        press(2);
        EXPECT_EQ(transponderMode, mode);
    }
    transponderMode = 200;
    press(2);
    EXPECT_EQ(transponderMode, 0);
}

TEST_F(QuickMenu, RefillOfTankOneLeadsToTankTwoAndIsBoundedByTheTankSize) {
    unitSettings.tank1Mode = 1;
    unitSettings.tank2Mode = 1;
    unitSettings.tank1Size = 80;
    unitSettings.tank2Size = 60;
    deriveFuelArrangement();
    tank1Level = tank2Level = 0;
    choose(1, quickFuelRefill);
    ASSERT_EQ(overlayHandler, fuelRefillTank1Overlay);
    press(2);  // FULL
    EXPECT_EQ(+tank1Level, levelToCounts(1, 80));
    ASSERT_EQ(overlayHandler, fuelRefillTank2Overlay);
    EXPECT_NE(overlayCountdown, 0);
    // 999 entered: limited to the size.
    editDigits[0] = editDigits[1] = editDigits[2] = 9;
    press(1);
    EXPECT_EQ(+tank2Level, levelToCounts(2, 60));
    EXPECT_EQ(overlayCountdown, 0);
    // Contents beyond the three digits show 999; a negative size from a card takes nothing.
    unitSettings.tank2Mode = 2;
    unitSettings.tank1Size = 999;
    tank1Level = INT32_MAX;
    openTankRefill(1);
    EXPECT_EQ(joinEditDigits(3), 999u);
    unitSettings.tank1Size = -5;
    press(2);
    EXPECT_EQ(+tank1Level, 0);
    EXPECT_EQ(overlayCountdown, 0);
}

TEST_F(QuickMenu, FuelTotalsLinesPerArrangement) {
    struct Case {
        uint8_t f1, f2, t1, t2, dual;
        uint8_t lines;
    } cases[] = {
        {1, 0, 0, 2, 0, 1},  // 0: one line
        {0, 1, 2, 0, 0, 2},  // 1
        {1, 1, 2, 2, 0, 3},  // 7: TOTAL 1 and TOTAL 2
        {1, 1, 2, 2, 1, 1},  // 8: one combined line
        {1, 1, 0, 1, 0, 3},  // 10
        {1, 0, 0, 0, 0, 1},  // 11 with flow 1
        {0, 1, 0, 0, 0, 0},  // 11 with only flow 2: empty
        {0, 0, 0, 0, 0, 0},  // 4: no flow
    };
    for (const Case& c : cases) {
        unitSettings.flow1On = c.f1;
        unitSettings.flow2On = c.f2;
        unitSettings.tank1Mode = c.t1;
        unitSettings.tank2Mode = c.t2;
        unitSettings.dualFlowMode = c.dual;
        deriveFuelArrangement();
        EXPECT_EQ(fuelTotalsLines(), c.lines) << "arrangement " << (int)fuelArrangement;
    }
    // RESET clears both totals; the window closes by itself after ten seconds without a key.
    applySettingsDefaults();
    deriveFuelArrangement();
    fuelTotal1 = 70000;
    fuelTotal2 = 5;
    choose(5, quickFuelTotals);
    ASSERT_EQ(overlayHandler, fuelTotalsOverlay);
    press(2);
    EXPECT_EQ(+fuelTotal1, 0);
    EXPECT_EQ(+fuelTotal2, 0);
    EXPECT_EQ(overlayCountdown, overlayOpenTime);
    overlayCountdown = 3;
    mainScreenPage();
    EXPECT_EQ(overlayCountdown, 3);  // a frame without a key does not hold it open
}

TEST_F(QuickMenu, ItemsThatActAndClose) {
    // LEVEL PITCH twice returns the zero to 0; beyond 9 degrees it does nothing.
    pitchZero = 0;
    sensorPitch = 5;
    choose(0, quickLevelPitch);
    EXPECT_EQ(+pitchZero, 5);
    EXPECT_EQ(overlayCountdown, 0);
    choose(0, quickLevelPitch);
    EXPECT_EQ(+pitchZero, 0);
    sensorPitch = 12;
    choose(0, quickLevelPitch);
    EXPECT_EQ(+pitchZero, 0);
    // MAG CHECK starts with the present speeds, and a second push ends it.
    magCheckCountdown = 0;
    choose(5, quickMagCheck);
    EXPECT_EQ(magCheckCountdown, magCheckTime);
    EXPECT_EQ(overlayCountdown, 0);
    choose(5, quickMagCheck);
    EXPECT_EQ(magCheckCountdown, 0);
    // LEAN MODE on, then CRUISE MODE switches it off.
    choose(5, quickLeanMode);
    press(2);
    EXPECT_EQ(leanMode, 1);
    choose(5, quickCruiseMode);
    press(2);
    EXPECT_EQ(cruiseMode, 1);
    EXPECT_EQ(leanMode, 0);
    choose(5, quickCruiseMode);
    press(2);
    EXPECT_EQ(cruiseMode, 0);
}

}  // namespace
