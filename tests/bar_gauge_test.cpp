// The bar gauge and the labelled gauges built on it: band colours at the default limits, the
// pointer and the bands kept on the bar whatever the limits, an empty or reversed scale, the
// header with its value boxes, and the cross while the engine data are missing.
#include <climits>
#include <string>

#include "engine_screens_fixture.h"

namespace {

using BarGauges = EngineScreens;

void setBar(int32_t value, int32_t min, int32_t max, int32_t la, int32_t lc, int32_t hc, int32_t ha) {
    barGauge = {100, 100, 130, 10, value, max, min, la, lc, hc, ha};
}

TEST_F(BarGauges, BandsAtTheDefaultVoltsLimits) {
    // 80..200 tenths of a volt on 130 pixels: alarm below 10.0 V and above 15.0 V, caution below
    // 11.0 and above 14.0; the pointer at 13.8 V.
    setBar(138, 80, 200, 100, 110, 140, 150);
    drawBarGauge();
    struct Band {
        int16_t x;
        uint8_t colour;
    } bands[] = {{100, colourRed}, {120, colourRed}, {123, colourYellow}, {131, colourYellow},
                 {133, colourGreen}, {158, colourGreen}, {166, colourYellow}, {170, colourYellow},
                 {174, colourYellow}, {176, colourRed}, {230, colourRed}};
    for (const Band& b : bands) EXPECT_EQ(pixelAt(b.x, 105), b.colour) << b.x;
    // The pointer: five columns around 100 + 58 x 130 / 120 = 162, three rows beyond the bar.
    for (int16_t x = 160; x <= 164; x++) EXPECT_EQ(pixelAt(x, 97), colourWhite) << x;
    EXPECT_EQ(pixelAt(159, 97), colourBlack);
    EXPECT_EQ(pixelAt(165, 113), colourBlack);
    EXPECT_EQ(pixelAt(162, 113), colourWhite);
}

TEST_F(BarGauges, PointerStaysOnTheBar) {
    struct Case {
        int32_t value;
        int16_t px;  // pointer centre
    } cases[] = {{138, 162}, {80, 102}, {0, 102}, {INT32_MIN, 102}, {200, 230}, {201, 231}, {5000, 232},
                 {INT32_MAX, 232}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value));
        fillScreen(colourBlack);
        setBar(c.value, 80, 200, 100, 110, 140, 150);
        drawBarGauge();
        EXPECT_EQ(pixelAt(c.px - 2, 97), colourWhite);
        EXPECT_EQ(pixelAt(c.px + 2, 97), colourWhite);
        EXPECT_EQ(pixelAt(c.px - 3, 97), colourBlack);
        EXPECT_EQ(pixelAt(c.px + 3, 97), colourBlack);
    }
}

// Whatever the limits, nothing lands outside the bar and its pointer (x 100..234, rows 97..113).
TEST_F(BarGauges, LimitsBeyondTheScaleStayInsideTheGauge) {
    struct Case {
        const char* name;
        int32_t min, max, la, lc, hc, ha;
    } cases[] = {
        {"high alarm 30000", 80, 200, 100, 110, 140, 30000},
        {"every limit below", 80, 200, -5000, -4000, -3000, -2000},
        {"every limit above", 80, 200, 5000, 6000, 7000, 8000},
        {"reversed limits", 80, 200, 150, 140, 110, 100},
        {"extremes", INT32_MIN, INT32_MAX, INT32_MAX, INT32_MIN, INT32_MAX, INT32_MIN},
        {"tiny scale", 0, 1, -1, 2, -3, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int low = 0; low < 2; low++) {
            fillScreen(colourBlack);
            setBar(150, c.min, c.max, c.la, c.lc, c.hc, c.ha);
            low ? drawLowBarGauge() : drawBarGauge();
            EXPECT_EQ(outside(100, 97, 234, 113, colourBlack), 0);
            EXPECT_EQ(countColour(100, 100, 230, 110, colourBlack), 0) << "the bar is filled";
        }
    }
}

// DISPLAY MAX at or below MIN, or a tank of no size: green from x to x + width, pointer at x + 2.
TEST_F(BarGauges, EmptyOrReversedScaleIsGreenWithThePointerAtTheStart) {
    struct Case {
        int32_t min, max;
    } cases[] = {{80, 80}, {200, 80}, {0, 0}, {0, -45}, {INT32_MAX, INT32_MIN}};
    for (const Case& c : cases) {
        for (int low = 0; low < 2; low++) {
            SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max) + (low ? " low" : ""));
            fillScreen(colourBlack);
            setBar(120, c.min, c.max, 100, 110, 140, 150);
            low ? drawLowBarGauge() : drawBarGauge();
            EXPECT_EQ(countColour(105, 100, 230, 110, colourGreen), 126 * 11);
            EXPECT_EQ(countColour(100, 97, 104, 97, colourWhite), 5);
            EXPECT_EQ(countColour(105, 97, 234, 97, colourWhite), 0);
        }
    }
}

TEST_F(BarGauges, HeaderAndValueBoxes) {
    // The volts gauge of the engine page's grid: label, value 15 left of the bar's end, unit.
    drawVoltsBar(258, 54, 97, 8);
    EXPECT_TRUE(textAt(258, 34, "BAT", 8, alignLeft, colourLightGrey));
    EXPECT_TRUE(textAt(258 + 97 - 15, 32, "13.8", 9, alignRight, colourWhite));
    EXPECT_TRUE(textAt(258 + 97, 34, "V", 8, alignRight, colourLightGrey));

    struct Case {
        uint16_t volts;
        uint8_t blink;
        uint8_t box;  // colour of the box, black for none
    } cases[] = {{141, 0, colourYellow}, {141, 1, colourYellow}, {151, 1, colourRed}, {151, 0, colourBlack},
                 {99, 1, colourRed}, {138, 1, colourBlack}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.volts) + " blink " + std::to_string(c.blink));
        fillScreen(colourBlack);
        volts = c.volts;
        fastBlink = c.blink;
        drawVoltsBar(258, 54, 97, 8);
        // Box rows y - h - 13 .. y - h + 2 left of the value's end.
        int boxed = countColour(300, 33, 340, 48, c.box == colourBlack ? (uint8_t)colourRed : c.box);
        if (c.box == colourBlack) EXPECT_EQ(boxed + countColour(300, 33, 340, 48, colourYellow), 0);
        else EXPECT_GT(boxed, 100);
    }
}

TEST_F(BarGauges, AnalogGaugesShowTheirChannel) {
    struct Case {
        uint8_t slot, mode;
        const char *label, *value, *unit;
    } cases[] = {
        {0, 2, "OILT", "95", "\xB0" "C"},
        {1, 1, "OILP", "4.0", "bar"},
        {3, 4, "GEN", "50", "%  "},  // the unit label as set, spaces and all
        {2, 3, "AMPS", "-2.5", "A"},
    };
    currentTenths[2] = -25;
    current[2] = -2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        fillScreen(colourBlack);
        drawAnalogGauge(c.slot, c.mode, 100, 100, 130, 10);
        EXPECT_TRUE(textAt(100, 78, c.label, 8, alignLeft, colourLightGrey));
        int16_t inset = c.mode == 1 || c.mode == 4 ? 25 : 17;
        EXPECT_TRUE(textAt((int16_t)(230 - inset), 76, c.value, 9, alignRight, colourWhite));
        EXPECT_TRUE(textAt((int16_t)(230 + (inset == 25 ? 2 : 0)), 78, c.unit, 8, alignRight, colourLightGrey));
    }
}

TEST_F(BarGauges, ModeOutsideOneToFourIsOff) {
    unitSettings.aux2InputMode = 9;
    EXPECT_EQ(analogInputMode(3), inputOff);
    drawAnalogGauge(3, 9, 100, 100, 130, 10);
    drawAnalogGauge(3, 0, 100, 100, 130, 10);
    EXPECT_EQ(countNot(0, 0, 479, 271, colourBlack), 0);
}

TEST_F(BarGauges, CrossedOutWhileTheEngineDataAreMissing) {
    struct Case {
        const char* name;
        uint8_t telm, ecuType, ulLink;
        uint8_t slot;
        bool crossed;
    } cases[] = {
        {"TELM ticked", 1, 0, 0, 0, false},
        {"TELM unticked", 0, 0, 0, 0, true},
        {"UL POWER link silent, oil", 1, 2, 0, 0, true},
        {"UL POWER link silent, AUX 1", 1, 2, 0, 2, false},
        {"UL POWER link up, TELM unticked, oil", 0, 2, 1, 1, false},
        {"UL POWER link up, TELM unticked, AUX 2", 0, 2, 1, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fillScreen(colourBlack);
        telmConnected = c.telm;
        unitSettings.ecuType = c.ecuType;
        ulPowerLinkOk = c.ulLink;
        drawAnalogGauge(c.slot, inputTemperature, 100, 100, 130, 10);
        // The strokes run corner to corner over (x, y - h - 12) .. (x + w, y + h).
        EXPECT_EQ(countColour(100, 78, 104, 82, colourRed) > 0, c.crossed);
    }
}

}  // namespace
