/*
 * Angle arithmetic and radial drawing for the instruments. radialX and radialY normalise the
 * angle, take cos or sin from the lookup table, scale it by the radius, truncate and clamp the
 * result to a coordinate. The line functions build both ends of a line this way along one angle.
 */
#include "gfx/instrument_shapes.h"

#include "gfx/palette.h"
#include "gfx/primitives.h"

int16_t compassDegrees(int32_t a) {
    // C++ % keeps the sign of the dividend: -370 % 360 is -10, which the next step turns into 350.
    int32_t d = a % 360;
    if (d < 0) d += 360;
    return (int16_t)d;
}

int16_t clampToScreen(int32_t v) {
    // Far enough outside the screen that nothing drawn there shows, near enough that a line to
    // it stays short.
    if (v < -2048) return -2048;
    if (v > 2047) return 2047;
    return (int16_t)v;
}

int16_t radialX(int16_t cx, int32_t a, int32_t r) {
    // The float-to-int cast truncates toward zero, so an offset of -3.7 becomes -3 and one of 3.7
    // becomes 3.
    return clampToScreen(cx + (int32_t)(lookupCos(compassDegrees(a)) * (float)r));
}

int16_t radialY(int16_t cy, int32_t a, int32_t r) {
    return clampToScreen(cy + (int32_t)(lookupSin(compassDegrees(a)) * (float)r));
}

void drawRadialLine(int16_t cx, int16_t cy, int32_t a, int32_t r0, int32_t r1, uint8_t colour) {
    drawLine(radialX(cx, a, r0), radialY(cy, a, r0), radialX(cx, a, r1), radialY(cy, a, r1), colour);
}

void drawRadialThickLine(int16_t cx, int16_t cy, int32_t a, int32_t r0, int32_t r1, uint8_t colour) {
    drawThickLine(radialX(cx, a, r0), radialY(cy, a, r0), radialX(cx, a, r1), radialY(cy, a, r1), colour);
}

void crossOut(int16_t x0, int16_t y0, int16_t x1, int16_t y1) {
    drawThickLine(x0, y0, x1, y1, colourRed);
    // The second stroke swaps the y ends to form the other diagonal.
    drawThickLine(x0, y1, x1, y0, colourRed);
}
