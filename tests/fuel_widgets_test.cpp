// The fuel widgets: which one each fuel arrangement shows, large and compact; the level texts;
// the signed combined flow; the flashing FAIL of a failed sender; the boxes at the low limits;
// the crosses without engine data (never over a calculated tank); and a sheet of every
// arrangement in both forms, kept in docs/screens.
#include <string>
#include <vector>

#include "engine_screens_fixture.h"
#include "records/fuel_arrangement.h"
#include "screen_file.h"

namespace {

using FuelWidgets = EngineScreens;

// The fuel settings that give each arrangement 0..14: flow senders, tank modes, dual flow mode.
struct FuelSetup {
    uint8_t flow1, flow2, tank1, tank2, dual;
    const char *caption, *caption2;
};
constexpr FuelSetup setups[15] = {
    {1, 0, 0, 2, 0, "FLOW 1", "TANK 1"},          {0, 1, 2, 0, 0, "FLOW 2", "TANK 2"},
    {0, 0, 0, 2, 0, "TANK 1", ""},                {0, 0, 2, 0, 0, "TANK 2", ""},
    {0, 0, 0, 0, 0, "TANKS 1 AND 2", ""},         {1, 0, 2, 2, 0, "FLOW 1", ""},
    {0, 1, 2, 2, 0, "FLOW 2", ""},                {1, 1, 2, 2, 0, "FLOWS 1 AND 2", ""},
    {1, 1, 2, 2, 1, "FLOW 1 - FLOW 2", ""},       {0, 0, 1, 1, 0, "NO WIDGET", ""},
    {1, 1, 0, 1, 0, "FLOWS 1 AND 2", "TANK 2 CALC"}, {1, 1, 0, 0, 1, "FLOW 1 - FLOW 2", "TANKS 1 AND 2"},
    {1, 1, 1, 2, 1, "FLOW 1 - FLOW 2", "TANK 1 CALC"},      {1, 1, 2, 1, 1, "FLOW 1 - FLOW 2", "TANK 2 CALC"},
    {1, 0, 0, 1, 0, "FLOW 1", "TANK 2 CALC"},
};

void arrange(uint8_t arrangement) {
    const FuelSetup& s = setups[arrangement];
    unitSettings.flow1On = s.flow1;
    unitSettings.flow2On = s.flow2;
    unitSettings.tank1Mode = s.tank1;
    unitSettings.tank2Mode = s.tank2;
    unitSettings.dualFlowMode = s.dual;
    deriveFuelArrangement();
}

// Flows of 18.0 and 4.5 L/hr, 30 L in tank 1 and 8 L in tank 2 (below its low alarm).
void fuelValues() {
    fuelFlow1 = 180;
    fuelFlow2 = 45;
    fuelLevel1 = 30;
    fuelLevel2 = 8;
}

TEST_F(FuelWidgets, EachArrangementShowsItsWidget) {
    // A text that only its widget draws there, large on the engine page and compact in the strip
    // (labels in grey font 8, values in white).
    struct Shown {
        int16_t x, y;
        const char* text;
        uint8_t font, align;
    };
    struct Case {
        uint8_t arrangement;
        Shown large, compact;
    } cases[] = {
        {0, {288, 150, "FUEL", 8, alignLeft}, {342, 133, "FF", 8, alignLeft}},
        {1, {430, 146, "4.5", 20, alignRight}, {440, 122, "4.5", 16, alignRight}},
        {12, {430, 146, "13.5", 20, alignRight}, {440, 122, "13.5", 16, alignRight}},
        {13, {430, 146, "13.5", 20, alignRight}, {440, 122, "13.5", 16, alignRight}},
        {2, {340, 165, "FUEL LEVEL", 8, alignCentre}, {410, 119, "FUEL LEVEL", 8, alignCentre}},
        {3, {414, 195, "8", 16, alignLeft}, {435, 138, "8", 10, alignLeft}},
        {4, {288, 167, "FL1", 8, alignLeft}, {342, 125, "FL1", 8, alignLeft}},
        {5, {415, 201, "18.0", 20, alignRight}, {435, 143, "18.0", 16, alignRight}},
        {6, {415, 201, "4.5", 20, alignRight}, {435, 143, "4.5", 16, alignRight}},
        {7, {290, 155, "FF1", 8, alignLeft}, {345, 130, "FF1", 8, alignLeft}},
        {8, {290, 186, "FLOW 1", 8, alignLeft}, {345, 148, "FLOW 1", 8, alignLeft}},
        {9, {380, 185, "FUEL PRESSURE", 8, alignCentre}, {0, 0, nullptr, 0, 0}},
        {10, {320, 135, "18.0", 16, alignCentre}, {368, 116, "18.0", 10, alignCentre}},
        {11, {380, 136, "13.5", 16, alignCentre}, {400, 116, "13.5", 10, alignCentre}},
        {14, {380, 136, "18.0", 16, alignCentre}, {400, 116, "18.0", 10, alignCentre}},
    };
    auto shows = [](const Shown& s) {
        return textAt(s.x, s.y, s.text, s.font, s.align, s.font == 8 ? colourLightGrey : colourWhite);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("arrangement " + std::to_string(c.arrangement));
        arrange(c.arrangement);
        ASSERT_EQ(fuelArrangement, c.arrangement);
        fuelValues();
        fillScreen(colourBlack);
        displayPage = 5;
        drawFuelWidget();
        EXPECT_TRUE(shows(c.large));
        fillScreen(colourBlack);
        displayPage = 1;
        drawFuelWidget();
        if (c.compact.text) EXPECT_TRUE(shows(c.compact));
        else EXPECT_EQ(countNot(0, 0, 479, 271, colourBlack), 0);
        // The compact forms stay in the strip's fuel rows.
        EXPECT_EQ(outside(340, 116, 479, 179, colourBlack), 0);
    }
}

TEST_F(FuelWidgets, LevelTexts) {
    struct Case {
        uint8_t unit, resolution;
        int32_t level;
        const char* text;
    } cases[] = {{0, 0, 13, "13"}, {0, 1, 135, "13.5"}, {1, 0, 47, "4.7"}, {5, 1, 47, "4.7"},
                 {4, 0, 0, "0"},   {9, 0, 13, "13"},    {9, 1, 135, "13.5"}, {255, 0, 65535, "65535"}};
    for (const Case& c : cases) {
        unitSettings.fuelUnit = c.unit;
        unitSettings.tankLitreResolution = c.resolution;
        char text[16] = "previous frame";
        formatFuelLevel(text, sizeof text, c.level);
        EXPECT_STREQ(text, c.text) << (int)c.unit << " " << (int)c.resolution;
        appendVolumeUnit(text, sizeof text);
        EXPECT_EQ(text[strlen(text) - 1], c.unit % 2 == 1 && c.unit <= 5 ? 'G' : 'L');
    }
    char small[3] = "ab";
    appendVolumeUnit(small, sizeof small);
    EXPECT_STREQ(small, "ab");
}

// DIFFERENTIAL: flow 1 minus the return of flow 2, negative when the return is larger.
TEST_F(FuelWidgets, DifferentialFlowIsSigned) {
    arrange(12);
    fuelFlow1 = 20;
    fuelFlow2 = 50;
    drawFuelWidget();
    EXPECT_EQ(combinedFuelFlow(), -30);
    EXPECT_TRUE(textAt(430, 146, "-3.0", 20, alignRight, colourWhite));
    unitSettings.dualFlowMode = 2;  // SUMMATION
    EXPECT_EQ(combinedFuelFlow(), 70);
}

TEST_F(FuelWidgets, FailedSenderFlashesFail) {
    arrange(0);
    tank1SenderFault = 1;
    fastBlink = 1;
    drawFuelWidget();
    EXPECT_TRUE(textAt(420, 192, "FAIL", 12, alignLeft, colourWhite));
    EXPECT_GT(countColour(415, 194, 470, 212, colourRed), 200);
    fillScreen(colourBlack);
    fastBlink = 0;  // no level text at all in this phase
    drawFuelWidget();
    EXPECT_EQ(countNot(418, 187, 470, 216, colourBlack), 0);
    // The compact form in the level's font and rows.
    fillScreen(colourBlack);
    fastBlink = 1;
    displayPage = 1;
    drawFuelWidget();
    EXPECT_TRUE(textAt(435, 154, "FAIL", 10, alignLeft, colourWhite));
}

TEST_F(FuelWidgets, LevelBoxesAtTheLowLimits) {
    arrange(0);
    struct Case {
        uint16_t level;
        uint8_t blink;
        uint8_t box;
    } cases[] = {{30, 1, colourBlack}, {20, 1, colourBlack}, {19, 0, colourYellow}, {10, 1, colourYellow},
                 {9, 1, colourRed}, {9, 0, colourBlack}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " blink " + std::to_string(c.blink));
        fillScreen(colourBlack);
        fuelLevel1 = c.level;
        fastBlink = c.blink;
        drawFuelWidget();
        int red = countColour(416, 189, 470, 216, colourRed), yellow = countColour(416, 189, 470, 216, colourYellow);
        EXPECT_EQ(red > 100, c.box == colourRed);
        EXPECT_EQ(yellow > 100, c.box == colourYellow);
    }
}

// Without engine data the flows and SENDER tanks are crossed out; a CALCULATED tank is not.
TEST_F(FuelWidgets, CrossesWithoutEngineData) {
    telmConnected = 0;
    struct Case {
        uint8_t arrangement;
        bool tankCrossed;
    } cases[] = {{0, true}, {12, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("arrangement " + std::to_string(c.arrangement));
        arrange(c.arrangement);
        fillScreen(colourBlack);
        drawFuelWidget();
        EXPECT_EQ(pixelAt(300, 153), colourRed);                    // the flow rows' cross
        EXPECT_EQ(pixelAt(301, 195) == colourRed || pixelAt(301, 196) == colourRed, c.tankCrossed);
    }
}

// Every arrangement, large (left) and compact (right), two to a row.
TEST_F(FuelWidgets, SheetOfEveryArrangement) {
    constexpr int32_t cellW = 480, cellH = 140, sheetW = 2 * cellW, sheetH = 8 * cellH;
    std::vector<uint8_t> sheet((size_t)sheetW * sheetH, colourBlack);
    auto copy = [&](int32_t x0, int32_t y0, int32_t w, int32_t h, int32_t toX, int32_t toY) {
        for (int32_t y = 0; y < h; y++)
            for (int32_t x = 0; x < w; x++)
                sheet[(size_t)(toY + y) * sheetW + toX + x] = frameBuffer[(y0 + y) * screenWidth + x0 + x];
    };
    fastBlink = 1;
    for (uint8_t a = 0; a < 15; a++) {
        arrange(a);
        fuelValues();
        if (a == 12) fuelFlow2 = 230;  // a return above the feed
        int32_t cellX = (a % 2) * cellW, cellY = (a / 2) * cellH;
        fillScreen(colourBlack);
        char caption[32];
        std::snprintf(caption, sizeof caption, "%d", a);
        drawText(4, 4, caption, 16, alignLeft, colourWhite);
        drawText(4, 26, setups[a].caption, 8, alignLeft, colourLightGrey);
        drawText(4, 39, setups[a].caption2, 8, alignLeft, colourLightGrey);
        copy(0, 0, 132, 52, cellX, cellY);
        displayPage = 5;
        fillScreen(colourBlack);
        drawFuelWidget();
        copy(282, 134, 198, 138, cellX + 136, cellY);
        displayPage = 1;
        fillScreen(colourBlack);
        drawFuelWidget();
        copy(340, 112, 140, 72, cellX + 340, cellY + 34);
    }
    expectScreen("fuel-widgets", sheet.data(), sheetW, sheetH);
}

}  // namespace
