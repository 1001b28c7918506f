/*
 * Runs one pass of the ALTITUDE BUG window. It clamps the bug, draws it as five digits in the
 * adjust box under the overlay frame, and then consumes one keyCode. The keys close the window and
 * save, copy the altitude, toggle the display, or step the bug.
 */
#include "ui/altitude_bug_overlay.h"

#include <cstdio>

#include "airdata/airdata.h"
#include "gfx/palette.h"
#include "gfx/text.h"
#include "records/persistence.h"
#include "records/working_state.h"
#include "ui/adjust_box.h"
#include "ui/kit/page.h"
#include "ui/kit/setup_toolkit.h"

void altitudeBugOverlay() {
    overlayCountdown = overlayOpenTime;  // open until EXIT
    // A bug recalled from outside the five digits is drawn and stepped from the nearest end.
    if (altitudeBug < 0) altitudeBug = 0;
    if (altitudeBug > 99999) altitudeBug = 99999;
    drawAdjustBox("THE ALTITUDE BUG");
    char text[8];
    std::snprintf(text, sizeof text, "%05d", (int)altitudeBug);
    static constexpr int16_t x[5] = {196, 214, 240, 250, 268};
    for (int32_t i = 0; i < 5; i++) {
        const char digit[2] = {text[i], 0};
        // The hundreds and above are what the knob steps: red.
        drawText(x[i], adjustDigitRow, digit, 16, i == 2 ? 0 : 1, i < 3 ? colourRed : colourWhite);
    }
    drawOverlayFrame("ALTITUDE BUG", "EXIT", "CURRENT", altitudeBugShown ? "ON" : "OFF", "", "");

    uint8_t key = keyCode;
    keyCode = 0;
    switch (key) {
    case 1:
        overlayCountdown = 0;
        saveRetainedState();
        break;
    // Rounds down to tens, so 12345 ft gives 12340; a negative altitude gives 0.
    case 2: altitudeBug = altitude < 0 ? 0 : altitude / 10 * 10; break;
    case 3:
        altitudeBugShown = altitudeBugShown ? 0 : 1;
        saveRetainedState();
        break;
    case 7:
        // The bug rises only while the result stays at or below 40000, so 39800 stays where it is.
        if (altitudeBug + altitudeBugStep <= altitudeBugTop) altitudeBug += altitudeBugStep;
        break;
    case 8:
        altitudeBug = altitudeBug / 10 * 10;
        // Drops the units first, so 12345 steps to 11840; anything below 500 after that goes to 0.
        altitudeBug = altitudeBug < altitudeBugStep ? 0 : altitudeBug - altitudeBugStep;
        break;
    default: break;
    }
}
