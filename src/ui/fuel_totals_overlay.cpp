/*
 * Shows the fuel used for each flow sender, or the two combined, in a box sized for one or two
 * lines, and resets the totals on key 2. fuelTotalsLines decides from fuelArrangement and the two
 * flow flags which lines appear. fuelTotalsOverlay draws those lines through drawLine and
 * formatTotal, and keeps the window open while keys arrive.
 */
#include "ui/fuel_totals_overlay.h"

#include <cstdio>

#include "ems/fuel_flow.h"
#include "gfx/palette.h"
#include "gfx/primitives.h"
#include "gfx/text.h"
#include "records/fuel_arrangement.h"
#include "records/records.h"
#include "records/setting_choices.h"
#include "ui/kit/page.h"
#include "ui/kit/setup_toolkit.h"

// Arrangements 7 and 10 give each sender its own numbered total and a taller box.
static bool twoTotals() { return fuelArrangement == 7 || fuelArrangement == 10; }

uint8_t fuelTotalsLines() {
    bool flow1 = unitSettings.flow1On == 1, flow2 = unitSettings.flow2On == 1;
    uint8_t lines = 0;
    switch (fuelArrangement) {
    case 0: case 5: case 7: case 8: case 10: case 11: case 12: case 13: case 14:
        if (flow1) lines |= 1;
        break;
    default: break;
    }
    switch (fuelArrangement) {
    case 1: case 6: case 7: case 10: case 14:
        if (flow2) lines |= 2;
        break;
    default: break;
    }
    return lines;
}

static void formatTotal(char* text, size_t size, int32_t value) {
    // Gallons, and litres at tenth resolution, read the value as tenths: 125 becomes "12.5 G".
    // Otherwise the value is whole litres.
    if (fuelUnitIndex() % 2 == 1) std::snprintf(text, size, "%.1f G", value * 0.1);
    else if (unitSettings.tankLitreResolution == 1) std::snprintf(text, size, "%.1f L", value * 0.1);
    else std::snprintf(text, size, "%ld L", (long)value);
}

static void drawLine(int16_t labelRow, const char* label, int32_t value) {
    drawText(150, labelRow, label, 8, 1, colourLightGrey);
    char text[24];
    formatTotal(text, sizeof text, value);
    // The value stands 13 rows above its label row, in font 16.
    drawText(220, (int16_t)(labelRow - 13), text, 16, 1, colourWhite);
}

void fuelTotalsOverlay() {
    drawOverlayFrame("FUEL TOTALS", "EXIT", "RESET", "", "", "");
    // The box reaches row 183 for two totals and row 156 for one.
    int16_t bottom = twoTotals() ? 183 : 156;
    fillBox(141, 81, 341, bottom, colourBlack);
    drawFrame(140, 80, 340, (int16_t)(bottom - 1), colourWhite);
    drawText(240, 90, "FUEL TOTALS", 10, 0, colourRed);

    uint8_t lines = fuelTotalsLines();
    int32_t used1 = fuelUsed(1), used2 = fuelUsed(2);  // 0 for a sender with no K-factor
    if (lines & 1) {
        // Two senders of one engine (or feed and return) make one figure.
        bool combined = fuelArrangement == 8 || fuelArrangement == 12 || fuelArrangement == 13 ||
                        (fuelArrangement == 11 && unitSettings.flow2On == 1);
        // With dualFlowMode 1, the second sender is subtracted, as return flow: 300 and 40 give
        // 260. Otherwise the two are added.
        if (combined)
            drawLine(127, "TOTAL:", unitSettings.dualFlowMode == 1 ? used1 - used2 : used1 + used2);
        else
            drawLine(127, twoTotals() ? "TOTAL 1:" : "TOTAL:", used1);
    }
    // The second line sits at row 157 below the first, or takes row 127 when it is alone.
    if (lines & 2) drawLine(lines & 1 ? 157 : 127, twoTotals() ? "TOTAL 2:" : "TOTAL:", used2);

    uint8_t key = keyCode;
    keyCode = 0;
    // Any key restarts the countdown, so only an idle window closes.
    if (key != 0) overlayCountdown = overlayOpenTime;  // closes after ten seconds without a key
    switch (key) {
    case 1: overlayCountdown = 0; break;
    case 2: resetFuelTotals(); break;
    default: break;
    }
}
