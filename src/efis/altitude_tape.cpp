/*
 * Draws the vertical altitude tape at horizontal offset a. The scale runs at two altitude units
 * per pixel with the present altitude at row 136. It also shows an optional altitude bug and a
 * framed readout with a digit drum. The altitude is first limited to the drum's range. On page 0
 * the wide layout labels every hundred in full; other pages label hundreds only. The readout is
 * crossed out when the altitude sensor status is 0.
 */
#include "efis/altitude_tape.h"

#include <cstdio>

#include "airdata/airdata.h"
#include "efis/digit_drum.h"
#include "gfx/instrument_shapes.h"
#include "gfx/palette.h"
#include "gfx/primitives.h"
#include "gfx/text.h"
#include "platform/host_flags.h"
#include "records/setting_choices.h"
#include "records/working_state.h"

// Solid blocks run from 14 to 6 rows above y and from 7 to 14 rows below. Between them is a notch
// open to the left that is deepest at row y, where only columns a+106..a+107 are filled.
void drawAltitudeBug(int16_t a, int16_t y, uint8_t colour) {
    int16_t right = (int16_t)(a + 107);
    for (int32_t r = y - 14; r <= y - 6; r++) drawHSpan((int16_t)(a + 100), right, (int16_t)r, colour);
    for (int32_t r = y + 7; r <= y + 14; r++) drawHSpan((int16_t)(a + 100), right, (int16_t)r, colour);
    for (int16_t i = 0; i <= 5; i++) {
        drawHSpan((int16_t)(a + 101 + i), right, (int16_t)(y - 5 + i), colour);
        drawHSpan((int16_t)(a + 105 - i), right, (int16_t)(y + 1 + i), colour);
    }
}

static void drawReadoutFrame(int16_t a, bool wide) {
    fillBox((int16_t)(a + 63), 101, (int16_t)(a + 97), 171, colourBlack);
    // The wide layout's frame starts at a, the narrow one's at a+12.
    int16_t left = wide ? a : (int16_t)(a + 12);
    int16_t top = wide ? 119 : 122, bottom = wide ? 153 : 150;
    int16_t c = (int16_t)(a + 62);
    fillBox(left, top, c, bottom, colourBlack);
    drawVSpan(top, bottom, left, colourWhite);
    drawHSpan(left, c, (int16_t)(top - 1), colourWhite);
    drawHSpan(left, c, (int16_t)(bottom + 1), colourWhite);
    drawVSpan(101, (int16_t)(top - 1), c, colourWhite);
    drawVSpan((int16_t)(bottom + 1), 171, c, colourWhite);

    int16_t e = (int16_t)(a + 98);
    drawHSpan(c, e, 100, colourWhite);
    drawHSpan(c, e, 172, colourWhite);
    drawVSpan(101, 129, e, colourWhite);
    drawVSpan(143, 171, e, colourWhite);
    // The pointer at the tape: a black wedge under two white edges.
    static const int16_t reach[9] = {99, 100, 101, 102, 103, 102, 101, 100, 99};
    // The wedge rows 132..140 reach out to a+103 at row 136, the present altitude's row.
    for (int16_t i = 0; i < 9; i++) drawHSpan(e, (int16_t)(a + reach[i]), (int16_t)(132 + i), colourBlack);
    drawLine(e, 130, (int16_t)(a + 104), 136, colourWhite);
    drawLine(e, 142, (int16_t)(a + 104), 136, colourWhite);
    putPixel(e, 131, colourGreen);
    putPixel(e, 141, colourGreen);
}

void drawAltitudeTape(int16_t a) {
    bool wide = displayPage == 0;
    int32_t A = altitude;
    // Everything below, the scale, the bug limits and the drum, uses the limited value.
    if (A < drumLowest) A = drumLowest;
    if (A > drumHighest) A = drumHighest;

    fillCheckered((int16_t)(a + (wide ? 39 : 59)), 35, (int16_t)(a + 107), 245, colourBlack);

    // Scale: two altitude units per pixel, the present altitude at row 136.
    int32_t bug = altitudeBug;
    bool bugShown = altitudeBugShown == 1;
    char label[16];
    // 700 altitudes at two per pixel cover more than the tape's rows; rows outside h 1..219 are
    // skipped.
    for (int32_t f = A - 350; f <= A + 349; f++) {
        // h counts rows up from the bottom. Example: A 1001 and f 1100 give 550 - 500 + 114 = 164,
        // so row 86. f = A gives 114, row 136.
        int32_t h = f / 2 - A / 2 + 114;
        if (h <= 0 || h >= 220) continue;
        int32_t row = 250 - h;
        bool tick = h > 5 && h < 215;
        if (f % 100 == 0) {
            if (wide) {
                std::snprintf(label, sizeof label, "%5d", (int)f);
                drawScaleLabelClipped((int16_t)(a + 42), (int16_t)(242 - h), label, colourWhite, 36, 244);
            } else {
                std::snprintf(label, sizeof label, "%3d", (int)(f / 100));
                drawScaleLabelClipped((int16_t)(a + 62), (int16_t)(242 - h), label, colourWhite, 36, 244);
            }
            if (tick) drawHSpan((int16_t)(a + 93), (int16_t)(a + 106), (int16_t)row, colourWhite);
        }
        if (f % 50 == 0 && tick) drawHSpan((int16_t)(a + 100), (int16_t)(a + 106), (int16_t)row, colourWhite);
        // The yellow bug is drawn only when a scanned altitude equals the bug exactly and its row
        // lies within 50..230.
        if (bugShown && f == bug && row > 49 && row < 231) drawAltitudeBug(a, (int16_t)row, colourYellow);
    }
    // A bug off the tape waits at its end, in cyan.
    if (bugShown) {
        // A bug more than 170 units above or 187 below the altitude is parked at row 50 or row
        // 230.
        if (bug > A + 170) drawAltitudeBug(a, 50, colourCyan);
        else if (bug < A - 187) drawAltitudeBug(a, 230, colourCyan);
    }

    drawReadoutFrame(a, wide);
    // The drum draws the same limited altitude as the scale.
    drawAltitudeDrum(a, A);
    drawText((int16_t)(a + (wide ? 22 : 37)), 155, altitudeUnitLabel(), 8, 0, colourWhite);

    if (altSensorStatus == 0) {
        if (wide) crossOut((int16_t)(a + 1), 119, (int16_t)(a + 98), 153);
        else crossOut((int16_t)(a + 13), 122, (int16_t)(a + 98), 150);
    }
}
