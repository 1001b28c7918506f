/*
 * Draws the G meter dial for the scale chosen in unitSettings, showing its labels, limit ticks and
 * coloured bands, scale ticks, a needle, the current, maximum and minimum G, and the cycle counts.
 * gMeterAngle turns tenths of g into dial angles across the 288-degree sweep using the selected
 * GScale. gMeterLimits supplies the limits, putting fixed defaults in place of settings that fall
 * outside the scale's width. Every drawn angle is offset by startAngle.
 */
#include "efis/g_meter.h"

#include <cmath>
#include <cstdio>

#include "airdata/airdata.h"
#include "gfx/dial_parts.h"
#include "gfx/instrument_shapes.h"
#include "gfx/palette.h"
#include "gfx/primitives.h"
#include "gfx/text.h"
#include "gfx/value_box.h"
#include "records/records.h"
#include "records/working_state.h"

namespace {

constexpr int16_t sweep = 288;       // degrees from the lower right over the bottom, left and top
constexpr int16_t startAngle = 36;   // screen angle of the dial's start
constexpr int16_t tickEnd = 327;     // ticks stand at screen angles below this

struct Label {
    const char* text;
    int8_t dx, dy;  // from the centre
};

struct ScaleFace {
    GScale scale;
    Label labels[10];
    uint8_t labelCount;
};

// Each face holds its GScale, its label texts with offsets from the centre, and the number of
// labels used. Face 0 runs from -30 to 50 tenths, matching its labels from -3 to 5.
const ScaleFace faces[4] = {
    {{-30, 50, 36},
     {{"1", -40, -8}, {"2", -33, -31}, {"3", -15, -42}, {"4", 8, -42}, {"5", 26, -31},
      {"0", -33, 15}, {"-1", -17, 25}, {"-2", 4, 25}, {"-3", 22, 15}},
     9},
    {{-60, 100, 36},
     {{"2", -40, -8}, {"4", -33, -31}, {"6", -15, -42}, {"8", 8, -42}, {"10", 19, -31},
      {"0", -33, 15}, {"-2", -17, 25}, {"-4", 4, 25}, {"-6", 22, 15}},
     9},
    {{-60, 90, 58},
     {{"3", -37, -24}, {"6", -6, -43}, {"9", 24, -31}, {"0", -34, 12}, {"-3", -10, 27}, {"-6", 19, 15}},
     6},
    {{-80, 100, 32},
     {{"2", -40, -19}, {"4", -30, -35}, {"6", -11, -43}, {"8", 8, -42}, {"10", 19, -31},
      {"0", -37, 3}, {"-2", -30, 18}, {"-4", -15, 28}, {"-6", 5, 25}, {"-8", 22, 15}},
     10},
};

// A scale beyond the table reads as +5/-3 G, the default.
const ScaleFace& face() { return faces[unitSettings.gForceScale < 4 ? unitSettings.gForceScale : 0]; }

// valueAlarm outside the high limits as set, valueCaution outside the caution limits.
uint8_t gState(double g) {
    // The limits are stored in tenths, so the G is scaled to match first. For example, 3.6 g
    // becomes 36, which is above a caution of 35 but below a high of 50, giving valueCaution. The
    // high check runs first, so it wins when both limits are passed.
    double tenths = g * 10.0;
    double nh = unitSettings.gNegativeHigh, nc = unitSettings.gNegativeCaution;
    double pc = unitSettings.gPositiveCaution, ph = unitSettings.gPositiveHigh;
    if (tenths < nh || tenths > ph) return valueAlarm;
    if (tenths < nc || tenths > pc) return valueCaution;
    return valueNormal;
}

// Draws the value with one decimal, right-aligned at x, inside a box from top to bottom that is
// coloured by gState.
void gText(int16_t x, int16_t y, double g, uint8_t font, int16_t top, int16_t bottom) {
    char text[24];
    std::snprintf(text, sizeof text, "%.1f", g);
    drawBoxedValue(x, y, text, font, alignRight, gState(g), ValueBox{top, bottom, 1, 1});
}

void band(int16_t cx, int16_t cy, int16_t from, int16_t to, uint8_t colour) {
    // An inverted pair of limits leaves its band out.
    if (from < to) drawDialBand(cx, cy, 54, 2, from, to, startAngle, colour);
}

}  // namespace

const GScale& gMeterScale() { return face().scale; }

// The angle is (tenths - minimum) divided by the tenths per degree, truncated. On face 0, with 80
// tenths over 288 degrees, 1 g lands near 144. A NaN or non-positive result gives 0, and anything
// beyond the sweep gives 288.
int16_t gMeterAngle(int32_t tenths) {
    const GScale& s = gMeterScale();
    float perDegree = (float)(s.maximum - s.minimum) / (float)sweep;
    float a = std::trunc((float)(tenths - s.minimum) / perDegree);
    if (!(a > 0.0f)) return 0;
    if (a > (float)sweep) return sweep;
    return (int16_t)a;
}

// The narrow limits apply to scale 0 and to any out-of-table scale, matching face(). A high limit
// beyond the scale is replaced by a default; for example, a negative high of -40 on the narrow
// scale becomes -15. The caution limit is then checked against that replaced high and gets its own
// default if it lies outside it.
GLimits gMeterLimits() {
    bool narrow = unitSettings.gForceScale == 0 || unitSettings.gForceScale >= 4;
    int16_t nh = unitSettings.gNegativeHigh, nc = unitSettings.gNegativeCaution;
    int16_t pc = unitSettings.gPositiveCaution, ph = unitSettings.gPositiveHigh;
    if (narrow) {
        if (nh < -30) nh = -15;
        if (nc < nh) nc = -5;
        if (ph > 50) ph = 35;
        if (pc > ph) pc = 25;
    } else {
        if (nh < -60) nh = -30;
        if (nc < nh) nc = -10;
        if (ph > 100) ph = 70;
        if (pc > ph) pc = 50;
    }
    return GLimits{nh, nc, pc, ph};
}

void drawGMeter(int16_t cx, int16_t cy) {
    const ScaleFace& f = face();
    const GScale& s = f.scale;
    for (uint8_t i = 0; i < f.labelCount; i++)
        drawText((int16_t)(cx + f.labels[i].dx), (int16_t)(cy + f.labels[i].dy), f.labels[i].text, 8, alignLeft,
                 colourLightGrey);

    // Positions on the dial, each kept within it: a limit beyond the scale's end stops there.
    GLimits l = gMeterLimits();
    int16_t nh = gMeterAngle(l.negativeHigh), nc = gMeterAngle(l.negativeCaution);
    int16_t pc = gMeterAngle(l.positiveCaution), ph = gMeterAngle(l.positiveHigh);

    // A tick in each limit's colour marks the four limit angles.
    drawRadialThickLine(cx, cy, ph + startAngle, 45, 53, colourRed);
    drawRadialThickLine(cx, cy, pc + startAngle, 45, 53, colourYellow);
    drawRadialThickLine(cx, cy, nh + startAngle, 45, 53, colourRed);
    drawRadialThickLine(cx, cy, nc + startAngle, 45, 53, colourYellow);

    // The bands run from the top of the scale down: red above the positive high, yellow, green
    // between the two cautions, yellow, then red below the negative high.
    band(cx, cy, ph, sweep, colourRed);
    band(cx, cy, pc, ph, colourYellow);
    band(cx, cy, nc, pc, colourGreen);
    band(cx, cy, nh, nc, colourYellow);
    band(cx, cy, 0, nh, colourRed);

    // Scale ticks are drawn every tickStep degrees from startAngle up to, but not including,
    // screen angle 327.
    for (int16_t a = startAngle; a < tickEnd; a = (int16_t)(a + s.tickStep))
        drawRadialThickLine(cx, cy, a, 45, 53, colourLightGrey);

    // The needle stops at the ends of the scale; the digits show the G as it is.
    double g = gForce;
    // A non-finite G puts the needle at 0. The hundredths are capped at ±1e9 so the int32_t cast
    // stays in range, and the result of roundTenth is clamped to the scale's ends.
    double hundredths = std::isfinite(g) ? std::trunc(g * 100.0) : 0.0;
    if (hundredths > 1e9) hundredths = 1e9;
    if (hundredths < -1e9) hundredths = -1e9;
    int32_t needle = roundTenth((int32_t)hundredths);
    if (needle < s.minimum) needle = s.minimum;
    if (needle > s.maximum) needle = s.maximum;
    drawRadialThickLine(cx, cy, gMeterAngle(needle) + startAngle, 16, 53, colourWhite);

    // The current G is drawn large in the middle, the maximum above it and the minimum below it.
    int16_t right = (int16_t)(cx + 105);
    gText(right, (int16_t)(cy - 18), g, 20, (int16_t)(cy - 13), (int16_t)(cy + 15));
    gText(right, (int16_t)(cy - 36), minMax.maxG, 12, (int16_t)(cy - 34), (int16_t)(cy - 16));
    gText(right, (int16_t)(cy + 16), minMax.minG, 12, (int16_t)(cy + 18), (int16_t)(cy + 36));

    char text[12];
    std::snprintf(text, sizeof text, "%d", (int)minMax.positiveGCycles);
    drawText(right, (int16_t)(cy - 54), text, 9, alignRight, colourWhite);
    std::snprintf(text, sizeof text, "%d", (int)minMax.negativeGCycles);
    // Layout 3 right-aligns the negative cycle count under the values; other layouts put it
    // left-aligned at cx + 65.
    if (displayPage == 3) drawText(right, (int16_t)(cy + 38), text, 9, alignRight, colourWhite);
    else drawText((int16_t)(cx + 65), (int16_t)(cy + 38), text, 9, alignLeft, colourWhite);

    drawCircle(cx, cy, 15, colourLightGrey);
    drawText(cx, (int16_t)(cy - 8), "G", 8, alignCentre, colourLightGrey);
}
