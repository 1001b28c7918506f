// The arc dials, the twin tachometer, the RPM readouts and the magneto check: band colours at the
// default limits, the needle kept on the sweep, empty or reversed scales, the uint32 RPM settings
// at their extremes, and the magneto check's drop and its end.
#include <cmath>
#include <string>

#include "engine_screens_fixture.h"
#include "gfx/instrument_shapes.h"
#include "ems/twin_tach.h"
#include "host/tick.h"

namespace {

using ArcDials = EngineScreens;

// Shared centre for mapDial and bandAt, so the pixels sampled below are on the dial that was just
// drawn.
constexpr int16_t cx = 61, cy = 100;  // the engine page's MAP dial

// Every MAP test redraws the dial with the same arguments, so the text positions asserted below,
// such as the readout at (76, 85) and the labels at y 123, stay fixed.
void mapDial() { drawMapDial(cx, cy, 60, 7, 37, 123, 76, 85, 25, 80, 123); }

// Samples the arc at radius 57, three pixels inside the 60 passed to drawMapDial, where the
// coloured band is expected.
uint8_t bandAt(int32_t angle) { return pixelAt(radialX(cx, angle, 57), radialY(cy, angle, 57)); }

TEST_F(ArcDials, MapBandsAtTheDefaultLimits) {
    // 26.6..44.3 inHg on 160 degrees: alarm below 27.8 and above 41.3, caution below 29.2 and
    // above 35.4.
    mapDial();
    // Each angle sits a few degrees either side of a band boundary. On the 150..310 sweep, 27.8
    // inHg maps to 150 + (278 - 266) * 160 / 177 ≈ 160.8, so 158 must be red and 163 yellow.
    // Likewise 29.2 maps to about 173.5, 35.4 to about 229.5 and 41.3 to about 282.9.
    struct Band {
        int32_t angle;
        uint8_t colour;
    } bands[] = {{152, colourRed}, {158, colourRed}, {163, colourYellow}, {168, colourYellow},
                 {176, colourGreen}, {226, colourGreen}, {232, colourYellow}, {279, colourYellow},
                 {285, colourRed}, {308, colourRed}};
    // Streaming the angle names the failing boundary when a colour is wrong.
    for (const Band& b : bands) EXPECT_EQ(bandAt(b.angle), b.colour) << b.angle;
    EXPECT_TRUE(textAt(76, 85, "30.0", 16, alignCentre, colourWhite));
    EXPECT_TRUE(textAt(37, 123, "MAP", 8, alignLeft, colourLightGrey));
    EXPECT_TRUE(textAt(80, 123, "\"Hg", 8, alignLeft, colourLightGrey));
}

// Readings below the display minimum pin the needle at 150 and readings above the maximum pin it
// at 310, including the int16 extremes. 300 lands at 150 + 34 * 160 / 177 ≈ 180.7, so it is
// checked at 180.
TEST_F(ArcDials, NeedleStaysOnTheSweep) {
    struct Case {
        int16_t map;
        int32_t angle;
    } cases[] = {{300, 180}, {0, 150}, {266, 150}, {-32768, 150}, {443, 310}, {9999, 310}, {32767, 310}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.map));
        // Clearing the screen keeps an earlier case's needle from satisfying this case's pixel
        // check.
        fillScreen(colourBlack);
        map = c.map;
        mapDial();
        EXPECT_EQ(pixelAt(radialX(cx, c.angle, 40), radialY(cy, c.angle, 40)), colourWhite);
    }
}

// Coloured band pixels of the dial at (x, y): all within the sweep's angles.
void expectBandsOnTheSweep(int16_t x, int16_t y, int32_t from, int32_t to) {
    int n = 0;
    // Scans a 125-pixel square, two pixels beyond the radius-60 dial on each side.
    for (int16_t py = (int16_t)(y - 62); py <= y + 62; py++)
        for (int16_t px = (int16_t)(x - 62); px <= x + 62; px++) {
            uint8_t p = pixelAt(px, py);
            if (p != colourRed && p != colourYellow && p != colourGreen) continue;
            // With screen y growing downward, atan2 angles increase clockwise on screen, matching
            // the dial's 150..310 convention. The sweep does not cross 0/360, so one range check
            // suffices once negatives are wrapped.
            double a = std::atan2(py - y, px - x) * 180 / 3.14159265358979;
            if (a < 0) a += 360;
            // The 2-degree slack absorbs pixel rounding at the arc ends.
            EXPECT_TRUE(a > from - 2 && a < to + 2) << px << "," << py << " at " << a;
            n++;
        }
    // Without this, a dial that drew no bands at all would pass the loop vacuously.
    EXPECT_GT(n, 0);
}

// Each case must keep every band pixel inside the sweep, even with limits near 4294967295, limits
// outside the display range, or limits in reversed order.
TEST_F(ArcDials, RpmSettingsAtTheirExtremes) {
    struct Case {
        const char* name;
        uint32_t min, max, la, lc, hc, ha;
    } cases[] = {
        {"defaults", 0, 6000, 500, 1000, 5500, 5800},
        {"full uint32 range", 0, 4294967295u, 4294967295u, 0, 4294967295u, 0},
        {"limits beyond the range", 1000, 2000, 0, 4294967295u, 4294967295u, 4294967295u},
        {"reversed limits", 0, 6000, 5800, 5500, 1000, 500},
        {"top of the range", 4294967000u, 4294967295u, 4294967100u, 4294967200u, 4294967250u, 4294967290u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fillScreen(colourBlack);
        unitSettings.rpm1DisplayMin = c.min;
        unitSettings.rpm1DisplayMax = c.max;
        unitSettings.rpm1LowAlarm = c.la;
        unitSettings.rpm1LowCaution = c.lc;
        unitSettings.rpm1HighCaution = c.hc;
        unitSettings.rpm1HighAlarm = c.ha;
        drawRpmDial(180, 100, 60, 7, 25);
        expectBandsOnTheSweep(180, 100, 150, 310);
    }
}

// A range whose maximum is at or below its minimum, from equal values to the full reversed int16
// span, must draw no red or green bands and leave the needle at the 150-degree start.
TEST_F(ArcDials, DisplayMaxAtOrBelowMinDrawsNoBandsAndTheNeedleAtTheStart) {
    struct Case {
        int16_t min, max;
    } cases[] = {{300, 300}, {443, 266}, {32767, -32768}};
    for (const Case& c : cases) {
        fillScreen(colourBlack);
        unitSettings.mapDisplayMin = c.min;
        unitSettings.mapDisplayMax = c.max;
        mapDial();
        for (uint8_t colour : {colourRed, colourGreen}) EXPECT_EQ(countColour(0, 35, 125, 165, colour), 0);
        EXPECT_EQ(pixelAt(radialX(cx, 150, 40), radialY(cy, 150, 40)), colourWhite);
    }
    // The twin tachometer's half dials likewise, each on its own range.
    fillScreen(colourBlack);
    // RPM 2's maximum of 0 is below its minimum of 1500, so only RPM 2's half dial has a reversed
    // range. RPM 1's half must still draw green, as the second count checks.
    unitSettings.rpm2DisplayMode = 0;
    unitSettings.rpm2Style = 1;
    unitSettings.rpm2DisplayMax = 0;
    unitSettings.rpm2DisplayMin = 1500;
    drawTwinTach(45, 33);
    // The half dials open towards each other: RPM 1 from x 60 rightwards, RPM 2 from x 185 leftwards.
    EXPECT_EQ(countColour(123, 30, 250, 150, colourGreen), 0) << "RPM 2 on the right, reversed: no bands";
    EXPECT_GT(countColour(0, 30, 122, 150, colourGreen), 50);
}

// rpm2Position swaps which side shows which engine's reading and label, while rpm1 keeps its 4800
// from the fixture.
TEST_F(ArcDials, TwinTachSidesFollowRpm2Position) {
    unitSettings.rpm2DisplayMode = 0;
    rpm2 = 1050;
    for (uint8_t position : {0, 1}) {
        SCOPED_TRACE("position " + std::to_string(position));
        fillScreen(colourBlack);
        unitSettings.rpm2Position = position;
        drawTwinTach(45, 33);
        EXPECT_TRUE(textAt(44, 75, position == 1 ? "1050" : "4800", 16, alignCentre, colourWhite));
        EXPECT_TRUE(textAt(207, 75, position == 1 ? "4800" : "1050", 16, alignCentre, colourWhite));
        EXPECT_TRUE(textAt(39, 39, position == 1 ? "ROTOR " : "ENGINE", 8, alignCentre, colourLightGrey));
    }
}

// Mode 1 shows a percentage: 4800 of the 6000 listed as the default display maximum gives 80. 5600
// lies between the 5500 high caution and the 5800 high alarm, giving a yellow box. 5900 and 300
// are beyond the alarms and show red only while fastBlink is 1.
TEST_F(ArcDials, RpmReadoutInItsModeWithItsBox) {
    struct Case {
        uint8_t mode;
        int32_t rpm;
        uint8_t blink;
        const char* text;
        uint8_t box;
    } cases[] = {{0, 4800, 0, "4800", colourBlack}, {1, 4800, 0, "80", colourBlack},
                 {0, 5600, 0, "5600", colourYellow}, {0, 5900, 1, "5900", colourRed},
                 {0, 5900, 0, "5900", colourBlack}, {0, 300, 1, "300", colourRed}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        fillScreen(colourBlack);
        unitSettings.rpm1DisplayMode = c.mode;
        rpm1 = c.rpm;
        fastBlink = c.blink;
        drawRpm1Readout(200, 85, 200, 129, alignCentre);
        // On a yellow box the digits are drawn black rather than white.
        EXPECT_TRUE(textAt(200, 85, c.text, 16, alignCentre, c.box == colourYellow ? colourBlack : colourWhite));
        EXPECT_TRUE(textAt(200, 129, c.mode ? "RPM %" : "RPM", 8, alignCentre, colourLightGrey));
        if (c.box != colourBlack) EXPECT_GT(countColour(160, 87, 240, 114, c.box), 100);
        else EXPECT_EQ(countColour(160, 87, 240, 114, colourRed) + countColour(160, 87, 240, 114, colourYellow), 0);
    }
}

// Starting the check stores the current rpm1 as the reference. The later reading of 4725 then
// shows 4725 - 4800 = -75.
TEST_F(ArcDials, MagnetoCheckShowsTheSignedDropUntilItEnds) {
    rpm1 = 4800;
    toggleMagCheck();
    EXPECT_EQ(magCheckCountdown, magCheckTime);
    EXPECT_EQ(magCheckRpm1, 4800);
    rpm1 = 4725;
    drawEngineMonitorPage();
    EXPECT_TRUE(textAt(180, 40, "MAG CHECK", 9, alignCentre, colourWhite));
    EXPECT_TRUE(textAt(180, 70, "-75", 16, alignCentre, colourWhite));
    // With RPM 2 shown: both speeds; a rise reads positive.
    unitSettings.rpm2DisplayMode = 0;
    rpm2 = 1100;
    magCheckRpm2 = 1000;
    drawEngineMonitorPage();
    EXPECT_TRUE(textAt(125, 40, "*** MAGNETO CHECK ***", 9, alignCentre, colourWhite));
    EXPECT_TRUE(textAt(80, 60, "-75", 16, alignLeft, colourWhite));
    EXPECT_TRUE(textAt(80, 100, "100", 16, alignLeft, colourWhite));
    // Hiding RPM 2 again lets the final page check expect the single RPM readout at (200, 85).
    unitSettings.rpm2DisplayMode = 2;
    // The tick counts it down once a slow block: 60 s later the RPM dial is back.
    for (int i = 0; i < 20 * 60 - 1; i++) Timer1Timer();
    EXPECT_EQ(magCheckCountdown, 1);
    Timer1Timer();
    EXPECT_EQ(magCheckCountdown, 0);
    drawEngineMonitorPage();
    EXPECT_TRUE(textAt(200, 85, "4725", 16, alignCentre, colourWhite));
    // MAG CHECK again while it runs ends it.
    toggleMagCheck();
    toggleMagCheck();
    EXPECT_EQ(magCheckCountdown, 0);
}

}  // namespace
