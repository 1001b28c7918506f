/*
 * Draws horizontal bar gauges through the single global barGauge block. Each labelled drawer
 * copies a GaugeReading into the block with fillFrom, then drawBarGauge or drawLowBarGauge paints
 * the bands and pointer, and the header, value box, unit and cross are drawn around the bar.
 * pixelsPerUnit, offsetOf, band and pointer all read barGauge, so it must be filled before any of
 * them runs; the band drawers also write the raised low limits back into it.
 */
#include "ems/bar_gauge.h"

#include "gfx/instrument_shapes.h"
#include "gfx/palette.h"
#include "gfx/primitives.h"
#include "gfx/text.h"
#include "gfx/value_box.h"

BarGauge barGauge;

namespace {

// Pixels per value unit along the bar, or 0 when the scale is empty or reversed.
float pixelsPerUnit() {
    // The span is taken in 64 bits, as max - min of two int32 values can exceed int32. Example:
    // width 200, min 0, max 400 gives 0.5 pixels per unit.
    int64_t span = (int64_t)barGauge.max - barGauge.min;
    if (span <= 0 || barGauge.width == 0) return 0;
    return (float)barGauge.width / (float)span;
}

// The offset of a value along the bar, kept within 0..width (limits beyond the scale would
// otherwise paint over the neighbouring gauges).
int32_t offsetOf(int32_t value, float perUnit) {
    // Example at 0.5 pixels per unit: a limit of 100 lands at 50, -20 at 0, and 500 would be 250
    // but is held at 200.
    float p = (float)((int64_t)value - barGauge.min) * perUnit;
    if (!(p > 0)) return 0;
    if (p >= barGauge.width) return barGauge.width;
    return (int32_t)p;
}

void band(int32_t from, int32_t to, uint8_t colour) {
    int16_t x = barGauge.x;
    fillBox((int16_t)(x + from), barGauge.y, (int16_t)(x + to), (int16_t)(barGauge.y + barGauge.height), colour);
}

void pointer(float perUnit) {
    // The pointer's centre is held between x + 2 and x + width + 2, and the box is 5 pixels wide,
    // reaching 3 rows above and below the bar. Without a usable scale it stands at the left end.
    int32_t left = barGauge.x + 2, right = barGauge.x + barGauge.width + 2;
    int32_t px = left;
    if (perUnit > 0) {
        float p = (float)barGauge.x + (float)((int64_t)barGauge.value - barGauge.min) * perUnit;
        px = p <= (float)left ? left : p >= (float)right ? right : (int32_t)p;
    }
    fillBox((int16_t)(px - 2), (int16_t)(barGauge.y - 3), (int16_t)(px + 2),
            (int16_t)(barGauge.y + barGauge.height + 3), colourWhite);
}

// Low limits below the scale start at its start.
void raiseLowLimits() {
    // Only the low limits are raised; high limits past max are held on the bar by offsetOf. The
    // raised values remain in barGauge after the call.
    if (barGauge.lowAlarm < barGauge.min) barGauge.lowAlarm = barGauge.min;
    if (barGauge.lowCaution < barGauge.min) barGauge.lowCaution = barGauge.min;
}

}  // namespace

void drawBarGauge() {
    raiseLowLimits();
    float perUnit = pixelsPerUnit();
    if (perUnit > 0) {
        int32_t la = offsetOf(barGauge.lowAlarm, perUnit), lc = offsetOf(barGauge.lowCaution, perUnit);
        int32_t hc = offsetOf(barGauge.highCaution, perUnit), ha = offsetOf(barGauge.highAlarm, perUnit);
        band(0, la, colourRed);
        band(la, lc, colourYellow);
        band(lc, hc, colourGreen);
        band(hc, ha, colourYellow);
        band(ha, barGauge.width, colourRed);
    } else {
        // Without a usable scale the whole bar is green.
        band(0, barGauge.width, colourGreen);
    }
    pointer(perUnit);
}

void drawLowBarGauge() {
    raiseLowLimits();
    float perUnit = pixelsPerUnit();
    if (perUnit > 0) {
        int32_t la = offsetOf(barGauge.lowAlarm, perUnit), lc = offsetOf(barGauge.lowCaution, perUnit);
        band(0, la, colourRed);
        band(la, lc, colourYellow);
        band(lc, barGauge.width, colourGreen);
    } else {
        band(0, barGauge.width, colourGreen);
    }
    pointer(perUnit);
}

static void fillFrom(const GaugeReading& r, int16_t x, int16_t y, int16_t width, int16_t height) {
    // A negative width becomes 0, so pixelsPerUnit returns 0 and the bar is drawn green with the
    // pointer at its left end.
    barGauge = {x, y, (uint16_t)(width < 0 ? 0 : width), height, r.value, r.max, r.min,
                r.lowAlarm, r.lowCaution, r.highCaution, r.highAlarm};
}

void drawLabelledBar(const GaugeReading& r, int16_t x, int16_t y, int16_t width, int16_t height) {
    fillFrom(r, x, y, width, height);
    drawBarGauge();
    // The header sits one bar height above the bar. Example: y 200, height 10 gives header 190,
    // the label at row 178 and the value box from row 177 to 192.
    int16_t header = (int16_t)(y - height);
    drawText(x, (int16_t)(header - 12), r.label, 8, alignLeft, colourLightGrey);
    drawBoxedValue((int16_t)(x + width - r.valueInset), (int16_t)(header - 14), r.text, 9, alignRight, r.state,
                   ValueBox{(int16_t)(header - 13), (int16_t)(header + 2), 2, 0});
    drawText((int16_t)(x + width + r.unitShift), (int16_t)(header - 12), r.unit, 8, alignRight, colourLightGrey);
    // The cross runs from the label's row down to the bottom of the bar.
    if (r.absent) crossOut(x, (int16_t)(header - 12), (int16_t)(x + width), (int16_t)(y + height));
}

void drawVoltsBar(int16_t x, int16_t y, int16_t width, int16_t height) {
    drawLabelledBar(voltsReading(), x, y, width, height);
}

void drawOatBar(int16_t x, int16_t y, int16_t width, int16_t height) {
    drawLabelledBar(oatReading(), x, y, width, height);
}

void drawMainCurrentBar(int16_t x, int16_t y, int16_t width, int16_t height) {
    drawLabelledBar(mainCurrentReading(), x, y, width, height);
}

void drawAnalogGauge(uint8_t slot, uint8_t mode, int16_t x, int16_t y, int16_t width, int16_t height) {
    // Modes outside 1..4, mode 0 among them, draw nothing.
    if (mode < 1 || mode > 4) return;
    drawLabelledBar(analogGaugeReading(slot, mode), x, y, width, height);
}

void drawFuelPressureBar(int16_t x, int16_t y, int16_t width, int16_t height, uint8_t showLabel) {
    GaugeReading r = fuelPressureReading();
    fillFrom(r, x, y, width, height);
    drawBarGauge();
    // Only showLabel equal to 1 draws "FP", 32 pixels left of the bar.
    if (showLabel == 1) drawText((int16_t)(x - 32), (int16_t)(y - 4), "FP", 8, alignLeft, colourLightGrey);
    drawBoxedValue((int16_t)(x + width + 15), (int16_t)(y - 5), r.text, 9, alignLeft, r.state,
                   ValueBox{(int16_t)(y - 4), (int16_t)(y + 11), 2, 0});
    drawText((int16_t)(x + width + 50), (int16_t)(y - 3), r.unit, 8, alignLeft, colourLightGrey);
    // This cross uses fixed columns 290..470, not the bar's x and width.
    if (r.absent) crossOut(290, (int16_t)(y - 5), 470, (int16_t)(y + 13));
}
