// The EGT and CHT bar graphs: the limit lines on the single-precision scale, bar colours, the
// highlighted channel and the headline, an empty scale, the lean and cruise forms (on the engine
// page only), scan indexes outside their group and channel counts beyond the twelve channels.
#include <string>

#include "engine_screens_fixture.h"

namespace {

using TcBars = EngineScreens;

// A dotted line: runs of five pixels of the colour with gaps of five, from x0 on row y.
bool dottedAt(int16_t x0, int16_t y, uint8_t colour) {
    for (int16_t x = x0; x < x0 + 20; x++) {
        bool run = (x - x0) % 10 < 5;
        if ((pixelAt(x, y) == colour) != run) return false;
    }
    return true;
}

// CHT 0..150 on 77 rows (engine page) or 42 rows (strip): 1.948 or 3.571 degrees a row, so the
// 130 and 100 degree limits stand on rows 164 and 179, or 194 and 202. Read as a whole number
// the scale would be 1 and put both lines on the top row, 153.
TEST_F(TcBars, LimitLinesOnTheSinglePrecisionScale) {
    struct Case {
        uint8_t page;
        int16_t firstBarX, alarmRow, cautionRow;
    } cases[] = {{5, 147, 164, 179}, {1, 349, 194, 202}};
    tcTemperature[2] = tcTemperature[3] = minMax.maxTc[2] = minMax.maxTc[3] = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE("layout " + std::to_string(c.page));
        fillScreen(colourBlack);
        displayPage = c.page;
        if (c.page == 5) drawChtSection();
        else drawChtGroup(344, 1200, 35);
        EXPECT_TRUE(dottedAt(c.firstBarX, c.alarmRow, colourRed));
        EXPECT_TRUE(dottedAt(c.firstBarX, c.cautionRow, colourYellow));
        EXPECT_EQ(countColour(0, 150, 479, 153, colourRed) + countColour(0, 150, 479, 153, colourYellow), 0);
    }
}

TEST_F(TcBars, ColoursHighlightAndHeadline) {
    // HIGHEST mode with 750 and 760 (caution 700, alarm 800): both bars yellow, the second
    // channel's number on magenta, the headline 760 on a steady yellow box.
    unitSettings.egtScanMode = 0;
    tcTemperature[0] = 750;
    tcTemperature[1] = 760;
    drawEgtGroup(0, 2450, 0, 4);
    // EGT bars: width 2450 / 4 x 2 / 10 = 122, bars 56 wide at x 5 and 66.
    EXPECT_EQ(pixelAt(30, 228), colourYellow);
    EXPECT_EQ(pixelAt(90, 228), colourYellow);
    EXPECT_TRUE(textAt(94, 233, "2", 8, alignCentre, colourBlack));
    EXPECT_GT(countColour(84, 233, 104, 248, colourMagenta), 20);
    EXPECT_EQ(countColour(20, 233, 45, 248, colourMagenta), 0);
    EXPECT_TRUE(textAt(80, 245, "760", 16, alignCentre, colourBlack));
    EXPECT_GT(countColour(50, 250, 110, 271, colourYellow), 200);

    struct Case {
        int16_t t0;
        uint8_t colour;
    } cases[] = {{650, colourGreen}, {699, colourGreen}, {700, colourYellow}, {799, colourYellow}, {800, colourRed}};
    for (const Case& c : cases) {
        fillScreen(colourBlack);
        tcTemperature[0] = c.t0;
        drawEgtGroup(0, 2450, 0, 4);
        EXPECT_EQ(pixelAt(30, 229), c.colour) << c.t0;
    }
}

TEST_F(TcBars, ScanIndexOutsideItsGroupReadsAsTheFirstChannel) {
    struct Case {
        uint8_t egtIndex, chtIndex;
        int16_t egtX, chtX;  // centre of the highlighted numbers
        const char *egtHeadline, *chtHeadline;
    } cases[] = {{1, 3, 94, 237, "660", "85"}, {0, 2, 33, 175, "650", "80"}, {7, 0, 33, 175, "650", "80"},
                 {255, 11, 33, 175, "650", "80"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.egtIndex) + " " + std::to_string(c.chtIndex));
        fillScreen(colourBlack);
        egtScanIndex = c.egtIndex;
        chtScanIndex = c.chtIndex;
        drawEgtGroup(0, 2450, 0, 4);
        drawChtSection();
        EXPECT_GT(countColour(c.egtX - 8, 233, c.egtX + 8, 248, colourMagenta), 20);
        EXPECT_GT(countColour(c.chtX - 8, 233, c.chtX + 8, 248, colourCyan), 20);
        EXPECT_TRUE(textAt(80, 245, c.egtHeadline, 16, alignCentre, colourWhite));
        EXPECT_TRUE(textAt(220, 245, c.chtHeadline, 16, alignCentre, colourWhite));
    }
}

TEST_F(TcBars, DisplayMaxAtOrBelowMinDrawsEmptyBarsAndNoLimitLines) {
    for (int16_t max : {400, 399, -32768}) {
        fillScreen(colourBlack);
        unitSettings.egtDisplayMax = max;
        drawEgtGroup(0, 2450, 0, 4);
        for (uint8_t colour : {colourRed, colourYellow, colourGreen})
            EXPECT_EQ(countColour(0, 100, 140, 231, colour), 0) << max;
    }
}

TEST_F(TcBars, LeanModeShowsTemperaturesUntilThePeakThenTheDeviation) {
    leanMode = 1;
    leanPeakOrder[1] = 1;
    leanDelta[1] = -12;
    drawEgtGroup(0, 2450, 0, 4);
    // Lean bars: 57 rows under the top at 170; bars 56 wide at x 5 and 66.
    EXPECT_TRUE(textAt(33, 145, "650", 8, alignCentre, colourWhite));
    EXPECT_TRUE(textAt(94, 157, "-12", 8, alignCentre, colourWhite));
    EXPECT_TRUE(textAt(95, 232, "1", 8, alignCentre, colourWhite));
    EXPECT_TRUE(textAt(90, 245, "650", 16, alignCentre, colourWhite));  // the scanned channel
    EXPECT_TRUE(textAt(0, 246, "LEAN", 8, alignLeft, colourWhite));
    fillScreen(colourBlack);
    fastBlink = 1;  // the words blink
    drawEgtGroup(0, 2450, 0, 4);
    EXPECT_EQ(countColour(0, 246, 40, 270, colourWhite), 0);
}

// The CHT group's cruise form shows the CHT channels' deviations, not the EGT channels'.
TEST_F(TcBars, CruiseBarsOfTheChtGroupAreTheChtChannels) {
    cruiseMode = 1;
    leanDelta[2] = 60;   // nine rows up
    leanDelta[3] = -60;  // nine rows down
    drawChtGroup(0, 1200, 0);
    EXPECT_GT(countColour(0, 193, 275, 201, colourCyan), 50);
    EXPECT_GT(countColour(0, 203, 275, 211, colourCyan), 50);
    EXPECT_TRUE(textAt(55, 245, "85", 16, alignCentre, colourWhite));  // the highest CHT
}

// Beside the flight instruments the graph is always the bar graph, and stays in the strip.
TEST_F(TcBars, StripIgnoresLeanAndCruiseMode) {
    for (uint8_t layout : {1, 4}) {
        for (int mode = 0; mode < 3; mode++) {
            SCOPED_TRACE(std::to_string(layout) + " mode " + std::to_string(mode));
            fillScreen(colourBlack);
            displayPage = layout;
            leanMode = mode == 1;
            cruiseMode = mode == 2;
            leanDelta[0] = leanDelta[2] = 100;
            drawEngineStrip();
            EXPECT_EQ(outside(340, 0, 479, 271, colourBlack), 0);
            EXPECT_TRUE(textAt(344, 258, "EGT", 8, alignLeft, colourMagenta));
            EXPECT_EQ(countColour(340, 181, 479, 271, colourCyan), 0);
        }
    }
}

// Channel counts from a recalled settings image: bounded to the twelve channels, a group with
// none draws nothing, nothing lands outside the graph's area.
TEST_F(TcBars, ChannelCountsBeyondTheTwelveChannels) {
    struct Case {
        uint8_t egt, cht;
    } cases[] = {{0, 0}, {12, 0}, {0, 12}, {1, 11}, {11, 1}, {6, 6}, {12, 12}, {200, 200}, {255, 3}, {3, 255}};
    for (int i = 0; i < 12; i++) tcTemperature[i] = minMax.maxTc[i] = (int16_t)(600 + 20 * i);
    for (const Case& c : cases) {
        unitSettings.egtChannels = c.egt;
        unitSettings.chtChannels = c.cht;
        for (uint8_t form = 0; form < 3; form++) {
            SCOPED_TRACE(std::to_string(c.egt) + "/" + std::to_string(c.cht) + " form " + std::to_string(form));
            leanMode = form == 1;
            cruiseMode = form == 2;
            fillScreen(colourBlack);
            displayPage = 5;
            uint8_t egt = egtCount(), cht = chtCount();
            drawEgtGroup(0, 2450, 0, (uint8_t)(egt + cht));
            drawChtSection();
            EXPECT_EQ(outside(0, 140, 290, 271, colourBlack), 0);
            fillScreen(colourBlack);
            displayPage = 1;
            scanPhase = 0;
            drawEngineStrip();
            EXPECT_EQ(outside(340, 0, 479, 271, colourBlack), 0);
            scanPhase = 1;
            drawEngineStrip();
            EXPECT_EQ(outside(340, 0, 479, 271, colourBlack), 0);
            // Without channels the strip ends with its separator on row 180.
            if (egt + cht == 0) {
                EXPECT_EQ(countNot(340, 181, 479, 271, colourBlack), 0);
            }
        }
    }
}

}  // namespace
