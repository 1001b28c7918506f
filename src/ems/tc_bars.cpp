/*
 * Draws the EGT and CHT thermocouple displays: a bar per channel standing on a baseline, a peak
 * mark, a headline number, and dotted alarm and caution lines. On the engine page the lean or
 * cruise form replaces the plain bars. groupOf gathers a group's settings and channel range; EGT
 * channels come first in tcTemperature and CHT channels follow them. drawEgtGroup, drawChtGroup
 * and drawChtSection pick the form, draw the headline, and hand a width share to drawTcBars or
 * drawCruiseBars. Bar heights come from BarScale, which maps the display min..max onto the bar
 * height.
 */
#include "ems/tc_bars.h"

#include <cstdio>

#include "ems/engine_scan.h"
#include "ems/thermocouples.h"
#include "gfx/palette.h"
#include "gfx/primitives.h"
#include "gfx/text.h"
#include "platform/time_base.h"
#include "records/records.h"
#include "records/working_state.h"

namespace {

constexpr int16_t baseline = 230;  // row the bars stand on
constexpr int16_t zeroRow = 202;   // zero line of the deviation bars
constexpr uint8_t enginePage = 5;  // the layout that shows the lean and cruise forms

enum : uint8_t { formBars, formLean, formCruise };

// Lean and cruise are forms of the engine page only.
uint8_t tcForm() {
    // Cruise is checked before lean, so it wins when both are set.
    if (displayPage != enginePage) return formBars;
    if (cruiseMode == 1) return formCruise;
    if (leanMode == 1) return formLean;
    return formBars;
}

// first..end is a half-open range of indices into tcTemperature.
struct TcGroup {
    int32_t min, max, alarm, caution;
    uint8_t scanMode;  // 0 HIGHEST, else SCANNING
    uint8_t first, end;
    uint8_t scanned;   // the channel a scanning display shows, within the group
};

// With 6 EGT and 4 CHT channels, EGT covers 0..6 and CHT covers 6..10.
TcGroup groupOf(uint8_t isCht) {
    uint8_t egt = egtCount(), cht = chtCount();
    TcGroup g;
    if (isCht) {
        g = {unitSettings.chtDisplayMin, unitSettings.chtDisplayMax, unitSettings.chtHighAlarm,
             unitSettings.chtHighCaution, unitSettings.chtScanMode, egt, (uint8_t)(egt + cht), chtScanIndex};
    } else {
        g = {unitSettings.egtDisplayMin, unitSettings.egtDisplayMax, unitSettings.egtHighAlarm,
             unitSettings.egtHighCaution, unitSettings.egtScanMode, 0, egt, egtScanIndex};
    }
    // A scan index outside its group reads as the group's first channel.
    if (g.scanned < g.first || g.scanned >= g.end) g.scanned = g.first;
    return g;
}

void numberText(char* text, size_t size, int32_t n) { std::snprintf(text, size, "%d", (int)n); }

// Dotted in runs of five pixels with gaps of five.
void dottedLine(int16_t x0, int16_t x1, int16_t y, uint8_t colour) {
    // From 0 to 12 this draws spans 0..4 and 10..12, the last one clipped at x1.
    for (int32_t x = x0; x <= x1; x += 10) drawHSpan((int16_t)x, (int16_t)(x + 4 < x1 ? x + 4 : x1), y, colour);
}

// Bar heights on a single-precision scale of value units per row.
struct BarScale {
    // Zero means no scale; of() then gives 0 rows and no limit lines are drawn.
    float unitsPerRow = 0;
    int32_t min = 0, height = 0, top = 0;
    bool valid() const { return unitsPerRow > 0; }
    int32_t of(int32_t value) const {
        if (!valid()) return 0;
        // The subtraction runs in 64 bits so that value - min cannot overflow. With min 0 and 77
        // rows over 1600, unitsPerRow is about 20.78, and 800 gives 38 rows.
        float h = (float)((int64_t)value - min) / unitsPerRow;
        // A value at or below min, or a result that is not a number, draws no bar.
        if (!(h > 0)) return 0;
        int32_t rows = h > 1000.0f ? 1000 : (int32_t)h;
        // A bar that would reach above the top row is drawn at full height. With top 150, anything
        // over 80 rows above baseline 230 gives height.
        return baseline - rows < top ? height : rows;
    }
};

void drawHeadline(int16_t x, int32_t value, const TcGroup& g) {
    char text[12];
    numberText(text, sizeof text, value);
    drawText(x, 245, text, 16, alignCentre, colourWhite);
    // Strictly above alarm gives a red box with white text; strictly above caution gives yellow
    // with black text; otherwise the plain white number stands.
    uint8_t level = value > g.alarm ? 2 : value > g.caution ? 1 : 0;
    if (level == 0) return;
    // The box uses textStartX and textEndX as left by the drawText above, so the number is drawn
    // once to place the box and again on top of it.
    fillBox((int16_t)(textStartX - 2), 250, textEndX, 271, level == 2 ? colourRed : colourYellow);
    drawText(x, 245, text, 16, alignCentre, level == 2 ? colourWhite : colourBlack);
}

// The headline: the highest channel in HIGHEST mode and in cruise mode, else the scanned one.
int32_t headlineValue(const TcGroup& g) {
    if (g.scanMode == 0 || tcForm() == formCruise) return highestTemperature(g.first, g.end);
    return tcTemperature[g.scanned];
}

void blinkingModeWords(int16_t x, int16_t y0, int16_t y1, const char* word, uint8_t align) {
    // The words show only while fastBlink is 0, so they blink with it.
    if (fastBlink != 0) return;
    drawText(x, y0, word, 8, align, colourWhite);
    drawText(x, y1, "MODE", 8, align, colourWhite);
}

}  // namespace

int16_t highestTemperature(uint8_t first, uint8_t end) {
    // An empty range, or one wholly past thermocoupleChannels, returns -500.
    int16_t highest = -500;
    for (uint32_t i = first; i < end && i < thermocoupleChannels; i++)
        if (tcTemperature[i] > highest) highest = tcTemperature[i];
    return highest;
}

void drawTcBars(uint8_t isCht, int16_t width, uint8_t first, uint8_t end, int16_t highest, int16_t x, int16_t height) {
    // Clip end to the channel array; an empty range draws nothing, no limit lines either.
    if (end > thermocoupleChannels) end = thermocoupleChannels;
    if (first >= end) return;
    int32_t n = end - first;
    TcGroup g = groupOf(isCht);
    bool lean = !isCht && tcForm() == formLean;
    BarScale scale;
    // The lean form overrides both the top row and the height passed in.
    scale.top = displayPage == enginePage ? 150 : 188;
    if (lean) {
        scale.top = 170;
        height = 57;
    }
    scale.height = height;
    scale.min = g.min;
    int64_t span = (int64_t)g.max - g.min;
    // Min 100, max 500 and height 77 give 400/77 ≈ 5.19 units per row. A span of zero or less
    // leaves the scale invalid.
    if (span > 0 && height > 0) scale.unitsPerRow = (float)span / (float)height;

    // Bar width and the first bar's offset; on the engine page the CHT bars fill the room right
    // of the EGT bars up to x = 242.
    int32_t w, b0;
    if (isCht && displayPage == enginePage) {
        // Engine page, width 150 and 4 bars: w = (242-150-12)/4 = 20, and b0 = 150 +
        // ((248-150-92)>>1) + 22 = 175.
        w = (242 - width - 3 * n) / n;
        b0 = width + ((248 - width - n * (w + 3)) >> 1) + (n < 9 ? 22 : 10);
    } else {
        // Width 150 and 6 bars: w = 129/6 = 21, and b0 = ((153-144)>>1) + 2 = 6.
        w = (width - 3 * n - 3) / n;
        b0 = ((width + 3 - n * (w + 3)) >> 1) + 2;
    }
    if (w < 0) w = 0;

    char text[12];
    for (int32_t k = 0; k < n; k++) {
        uint8_t i = (uint8_t)(first + k);
        int16_t bx = (int16_t)(x + b0 + k * (w + 5));
        int16_t right = (int16_t)(bx + w);
        int16_t centre = (int16_t)(bx + w / 2);
        // The peak reading from minMax is drawn as a two-row white mark at its scaled height.
        int32_t record = scale.of(minMax.maxTc[i]);
        drawHSpan(bx, right, (int16_t)(229 - record), colourWhite);
        drawHSpan(bx, right, (int16_t)(228 - record), colourWhite);
        int32_t t = tcTemperature[i];
        // At or above alarm the bar is red, below caution green, and in between yellow.
        uint8_t colour = t >= g.alarm ? colourRed : t < g.caution ? colourGreen : colourYellow;
        fillBox(bx, (int16_t)(baseline - scale.of(t)), right, baseline, colour);

        if (!lean) {
            numberText(text, sizeof text, isCht ? i - egtCount() + 1 : i + 1);
            drawText(centre, 233, text, 8, alignCentre, colourLightGrey);
            // In HIGHEST mode every channel equal to the highest is marked, so ties mark several;
            // in scanning mode only g.scanned is marked.
            bool marked = g.scanMode == 0 ? t == highest : i == g.scanned;
            if (marked) {
                fillBox((int16_t)(textStartX - 2), 233, textEndX, 248, isCht ? colourCyan : colourMagenta);
                drawText(centre, 233, text, 8, alignCentre, colourBlack);
            }
        } else {
            // Until a channel has peaked its temperature, then its deviation from the peak.
            numberText(text, sizeof text, leanPeakOrder[i] < 1 ? t : leanDelta[i]);
            // Odd channels print on row 157 and even channels on 145, staggering neighbouring
            // numbers.
            drawText(centre, (int16_t)(i % 2 ? 157 : 145), text, 8, alignCentre, colourWhite);
            // Once a channel has a peak order, that number is written under its bar.
            if (leanPeakOrder[i] != 0) {
                numberText(text, sizeof text, leanPeakOrder[i]);
                drawText((int16_t)(centre + 1), 232, text, 8, alignCentre, colourWhite);
            }
        }
    }

    if (!scale.valid()) return;
    int16_t left = (int16_t)(x + b0), last = (int16_t)(x + b0 + (n - 1) * (w + 5) + w);
    const int32_t limits[2] = {g.alarm, g.caution};
    const uint8_t colours[2] = {colourRed, colourYellow};
    for (int j = 0; j < 2; j++) {
        int32_t y = baseline - scale.of(limits[j]);
        // A limit scaled to the top row or above is not drawn; y grows downward from baseline.
        if (y > scale.top) dottedLine(left, last, (int16_t)y, colours[j]);
    }
}

void drawCruiseBars(uint8_t isCht, int16_t width, uint8_t first, uint8_t end) {
    // The zero line is drawn even when there are no channels.
    dottedLine(0, 274, zeroRow, colourLightGrey);
    if (end > thermocoupleChannels) end = thermocoupleChannels;
    if (first >= end) return;
    int32_t n = end - first;
    // Thirty rows stand for the full scale of 200 degrees C (400 degrees F).
    float degreesPerRow = (unitSettings.engineTempUnit == 1 ? 400.0f : 200.0f) / 30.0f;
    int32_t w, x0;
    if (isCht) {
        w = (240 - width - 3 * n - 3) / n;
        x0 = width + ((243 - width - n * (w + 3)) >> 1) + 15;
    } else {
        w = (width - 3 * n - 3) / n;
        x0 = ((width + 3 - n * (w + 3)) >> 1) + 7;
    }
    if (w < 0) w = 0;
    char text[12];
    for (int32_t k = 0; k < n; k++) {
        uint8_t i = (uint8_t)(first + k);
        int16_t bx = (int16_t)(x0 + k * (w + 4));
        int16_t centre = (int16_t)(bx + w / 2);
        int32_t h = (int32_t)(leanDelta[i] / degreesPerRow);
        if (h > 30) h = 30;
        if (h < -30) h = -30;
        // A positive deviation rises above the zero row and a negative one hangs below it; zero
        // draws no box.
        if (h > 0) fillBox(bx, (int16_t)(zeroRow - h), (int16_t)(bx + w), zeroRow, colourCyan);
        else if (h < 0) fillBox(bx, zeroRow, (int16_t)(bx + w), (int16_t)(zeroRow - h), colourCyan);
        numberText(text, sizeof text, leanDelta[i]);
        drawText(centre, (int16_t)(i % 2 ? 157 : 145), text, 8, alignCentre, colourWhite);
        numberText(text, sizeof text, isCht ? i - egtCount() + 1 : i + 1);
        drawText(centre, 233, text, 8, alignCentre, colourLightGrey);
    }
}

void drawEgtGroup(int16_t x, int16_t widthTimesTen, int16_t heightReduction, uint8_t channelTotal) {
    uint8_t egt = egtCount();
    if (egt == 0 || channelTotal == 0) return;
    // channelTotal is checked for zero above, since it divides here. 2450 over 10 channels with 6
    // EGT gives 245*6/10 = 147.
    int16_t width = (int16_t)(widthTimesTen / channelTotal * egt / 10);
    TcGroup g = groupOf(0);
    int16_t highest = highestTemperature(0, egt);
    switch (tcForm()) {
    case formCruise:
        drawHeadline((int16_t)(x + 55), headlineValue(g), g);
        blinkingModeWords((int16_t)(x + 135), 245, 259, "CRUISE", alignCentre);
        drawCruiseBars(0, width, 0, egt);
        break;
    case formLean:
        drawHeadline((int16_t)(x + 90), headlineValue(g), g);
        blinkingModeWords(x, 246, 259, "LEAN", alignLeft);
        drawTcBars(0, width, 0, egt, highest, x, (int16_t)(57 - heightReduction));
        break;
    default:
        drawHeadline((int16_t)(x + 80), headlineValue(g), g);
        drawText(x, 258, "EGT", 8, alignLeft, colourMagenta);
        drawTcBars(0, width, 0, egt, highest, x, (int16_t)(77 - heightReduction));
        break;
    }
}

void drawChtGroup(int16_t x, int16_t widthTimesTen, int16_t heightReduction) {
    uint8_t cht = chtCount();
    if (cht == 0) return;
    // Dividing and then multiplying by cht only loses the remainder: 2450 with 4 CHT gives
    // 612*4/10 = 244.
    int16_t width = (int16_t)(widthTimesTen / cht * cht / 10);
    TcGroup g = groupOf(1);
    if (tcForm() == formCruise) {
        drawHeadline((int16_t)(x + 55), headlineValue(g), g);
        blinkingModeWords((int16_t)(x + 135), 246, 259, "CRUISE", alignCentre);
        drawCruiseBars(1, width, g.first, g.end);
        return;
    }
    drawHeadline((int16_t)(x + 80), headlineValue(g), g);
    drawText(x, 258, "CHT", 8, alignLeft, colourCyan);
    drawTcBars(1, width, g.first, g.end, highestTemperature(g.first, g.end), x, (int16_t)(77 - heightReduction));
}

void drawChtSection() {
    uint8_t cht = chtCount(), egt = egtCount();
    if (cht == 0) return;
    // The EGT share of 2450 serves as the left edge for the CHT bars; 6 EGT and 4 CHT give 147.
    // With no EGT it is 1.
    int16_t width = egt > 0 ? (int16_t)(2450 / (egt + cht) * egt / 10) : 1;
    TcGroup g = groupOf(1);
    if (tcForm() == formCruise) {
        drawHeadline(220, headlineValue(g), g);
        drawCruiseBars(1, width, g.first, g.end);
        return;
    }
    // Without EGT the CHT headline and label move to the left where EGT would stand.
    drawHeadline(egt > 0 ? 220 : 80, headlineValue(g), g);
    drawText(egt > 0 ? 140 : 0, 258, "CHT", 8, alignLeft, colourCyan);
    drawTcBars(1, width, g.first, g.end, highestTemperature(g.first, g.end), 0, 77);
}
