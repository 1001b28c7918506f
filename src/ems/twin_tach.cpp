/*
 * Draws the twin tachometer in one of two styles, chosen by rpm2Style. drawTwinTach first decides
 * which engine speed sits on the left from rpm2Position, and the other one takes the right. Style
 * 1 draws two half dials, with band colours and needle angle from the shared arc-dial helpers. Any
 * other style draws the emblem, two mirrored percentage scales, their labels and needles clamped
 * to 55..116 %. The left side is always drawn mirrored so that both scales face the centre. The
 * numeric readouts go at fixed screen positions that x and y do not offset.
 */
#include "ems/twin_tach.h"

#include "ems/arc_dials.h"
#include "ems/engine_speed.h"
#include "gfx/instrument_shapes.h"
#include "gfx/palette.h"
#include "gfx/primitives.h"
#include "gfx/text.h"
#include "records/records.h"

namespace {

constexpr int16_t arcsStart = 120;  // screen degrees: the half dials open towards each other
constexpr int16_t arcsSweep = 120;

// A line two pixels high between two radii; mirrored left-right about the centre.
void needle(int16_t cx, int16_t cy, int32_t a, int32_t r0, int32_t r1, uint8_t colour, bool mirrored) {
    // The x ends are taken about 0 so that the side sign can flip them before cx is added. The y
    // ends already include cy, because mirroring is left-right only.
    int16_t x0 = radialX(0, a, r0), y0 = radialY(cy, a, r0), x1 = radialX(0, a, r1), y1 = radialY(cy, a, r1);
    int16_t side = mirrored ? -1 : 1;
    // Drawing the same line on two consecutive rows gives the needle its two-pixel thickness.
    for (int16_t dy = 0; dy < 2; dy++)
        drawLine((int16_t)(cx + side * x0), (int16_t)(y0 + dy), (int16_t)(cx + side * x1), (int16_t)(y1 + dy), colour);
}

void arcsSide(uint8_t rpm, int16_t cx, int16_t cy, bool mirrored) {
    ArcScale s = rpmScale(rpm);
    drawArcBands(cx, cy, 60, 7, arcsStart, arcsSweep, s, mirrored);
    // Both sides share one angle helper and pick their own speed value by the rpm number (1 or 2).
    int32_t a = arcNeedleAngle(rpm == 1 ? rpm1 : rpm2, s, arcsStart, arcsSweep);
    // The needle is white from radius 35 to 53 and black from 53 to 60.
    needle(cx, cy, a, 35, 53, colourWhite, mirrored);
    needle(cx, cy, a, 53, 60, colourBlack, mirrored);
}

// Percent 55..116 on 140..230 degrees.
int32_t percentAngle(int32_t p) { return 140 + (p - 55) * 90 / 61; }

void scaleTick(int16_t cx, int16_t cy, int32_t p, int32_t r0, int32_t r1, bool mirrored) {
    needle(cx, cy, percentAngle(p), r0, r1, colourGrey, mirrored);
}

void classicScale(int16_t cx, int16_t cy, bool mirrored) {
    if (mirrored) drawArcDotsMirrored(cx, cy, 70, 140, 230, colourGrey);
    else drawArcDots(cx, cy, 70, 140, 230, colourGrey);
    // Long marks are drawn at 110 and 60 %, with shorter ones at 104, 97 and 70 %.
    scaleTick(cx, cy, 110, 60, 93, mirrored);
    scaleTick(cx, cy, 104, 71, 83, mirrored);
    scaleTick(cx, cy, 97, 72, 77, mirrored);
    scaleTick(cx, cy, 70, 70, 75, mirrored);
    scaleTick(cx, cy, 60, 60, 84, mirrored);
    // Marks every 10 % from 70 to 100 run from radius 60 to 70. The marks at 65..105 % in between
    // run only from 65 to 70.
    for (int32_t p = 70; p <= 100; p += 10) scaleTick(cx, cy, p, 60, 70, mirrored);
    for (int32_t p = 65; p <= 105; p += 10) scaleTick(cx, cy, p, 65, 70, mirrored);
}

void classicNeedle(uint8_t rpm, int16_t cx, int16_t cy, bool mirrored) {
    int32_t p = rpm == 1 ? rpm1Percent : rpm2Percent;
    // Clamping keeps the angle inside the scale's 140..230 degrees. For example, 85 % gives 140 +
    // 30 * 90 / 61 = 184 after integer division.
    if (p < 55) p = 55;
    if (p > 116) p = 116;
    needle(cx, cy, percentAngle(p), 40, 70, colourWhite, mirrored);
}

// The emblem between the scales: the upper part in each side's colour (red for RPM 1, yellow for
// RPM 2), the green band of normal speed, the yellow lower part, grey strokes between.
void emblem(int16_t x, int16_t y, uint8_t leftColour, uint8_t rightColour) {
    int16_t left = (int16_t)(x + 64), mid = (int16_t)(x + 80), right = (int16_t)(x + 96);
    for (int16_t row = 2; row <= 23; row++) {
        // The inset is 6 at row 2 and shrinks by one per row to 0 at row 8, which narrows both
        // halves symmetrically at the top.
        int16_t inset = row < 8 ? (int16_t)(8 - row) : 0;  // a rounded top
        drawHSpan((int16_t)(left + inset), mid, (int16_t)(y + row), leftColour);
        drawHSpan((int16_t)(mid + 1), (int16_t)(right - inset), (int16_t)(y + row), rightColour);
    }
    fillBox(left, (int16_t)(y + 24), right, (int16_t)(y + 36), colourGreen);
    drawVSpan((int16_t)(y + 37), (int16_t)(y + 83), left, colourGrey);
    drawVSpan((int16_t)(y + 37), (int16_t)(y + 83), mid, colourGrey);
    drawVSpan((int16_t)(y + 37), (int16_t)(y + 83), right, colourGrey);
    fillBox(left, (int16_t)(y + 84), right, (int16_t)(y + 105), colourYellow);
}

void classicLabels(int16_t x, int16_t y) {
    static const char* const texts[6] = {"110", "100", "90", "80", "70", "60"};
    static const int8_t leftX[6] = {32, 40, 52, 53, 50, 43}, rightX[6] = {108, 100, 96, 94, 96, 103};
    static const int8_t rowY[6] = {20, 32, 46, 59, 72, 83};
    for (int i = 0; i < 6; i++) {
        drawText((int16_t)(x + leftX[i]), (int16_t)(y + rowY[i]), texts[i], 8, alignLeft, colourGrey);
        drawText((int16_t)(x + rightX[i]), (int16_t)(y + rowY[i]), texts[i], 8, alignLeft, colourGrey);
    }
}

}  // namespace

void drawTwinTach(int16_t x, int16_t y) {
    // RPM 2 POSITION LEFT puts RPM 2 on the left.
    uint8_t leftRpm = unitSettings.rpm2Position == 1 ? 2 : 1;
    // Whichever speed is not on the left goes on the right, so both are always shown.
    uint8_t rightRpm = leftRpm == 1 ? 2 : 1;
    if (unitSettings.rpm2Style == 1) {
        arcsSide(leftRpm, (int16_t)(x + 15), (int16_t)(y + 55), true);
        arcsSide(rightRpm, (int16_t)(x + 140), (int16_t)(y + 55), false);
    } else {
        emblem(x, y, leftRpm == 1 ? colourRed : colourYellow, rightRpm == 1 ? colourRed : colourYellow);
        classicScale((int16_t)(x + 8), (int16_t)(y + 61), true);
        classicScale((int16_t)(x + 150), (int16_t)(y + 61), false);
        classicLabels(x, y);
        classicNeedle(leftRpm, (int16_t)(x + 8), (int16_t)(y + 61), true);
        classicNeedle(rightRpm, (int16_t)(x + 150), (int16_t)(y + 61), false);
    }
    if (leftRpm == 1) {
        drawRpm1Readout(44, 75, 39, 52, alignCentre);
        drawRpm2Readout(207, 75, 207, 52, alignCentre);
    } else {
        drawRpm2Readout(44, 75, 39, 52, alignCentre);
        drawRpm1Readout(207, 75, 207, 52, alignCentre);
    }
}
