// What every instrument and gauge draws with: compass arithmetic, points on a dial, radial
// lines, and the red cross over an instrument whose sensor is missing.
#pragma once
#include <cstdint>

// Any whole-degree angle brought into 0..359 (a true modulo: -1 is 359, 720 is 0).
int16_t compassDegrees(int32_t a);

// The point at radius r and screen angle a (degrees, 0 right, growing clockwise) from a centre,
// truncated toward zero as the drawing code does everywhere. The angle may be anything.
int16_t radialX(int16_t cx, int32_t a, int32_t r);
int16_t radialY(int16_t cy, int32_t a, int32_t r);
// Thin or thick line between two radii along one screen angle.
void drawRadialLine(int16_t cx, int16_t cy, int32_t a, int32_t r0, int32_t r1, uint8_t colour);
void drawRadialThickLine(int16_t cx, int16_t cy, int32_t a, int32_t r0, int32_t r1, uint8_t colour);

// Two red thick strokes from corner to corner: (x0, y0)-(x1, y1) and (x0, y1)-(x1, y0).
void crossOut(int16_t x0, int16_t y0, int16_t x1, int16_t y1);

// Bounds a 32-bit value into a 16-bit screen coordinate range.
int16_t clampToScreen(int32_t v);
