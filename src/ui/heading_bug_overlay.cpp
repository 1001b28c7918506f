#include "ui/heading_bug_overlay.h"

#include <cstdio>

#include "airdata/airdata.h"
#include "gfx/palette.h"
#include "gfx/text.h"
#include "records/persistence.h"
#include "records/working_state.h"
#include "ui/adjust_box.h"
#include "ui/kit/page.h"
#include "ui/kit/setup_toolkit.h"

static int16_t wrapHeading(int32_t degrees) { return (int16_t)(((degrees % 360) + 360) % 360); }

void headingBugOverlay() {
    overlayCountdown = overlayOpenTime;  // open until EXIT
    // A bug recalled from outside 0..359 is brought round before it is drawn or stepped.
    headingBug = wrapHeading(headingBug);
    drawAdjustBox("THE HEADING BUG");
    // The knob steps tens of degrees: those digits are red, the units white.
    char text[8];
    std::snprintf(text, sizeof text, "%02d", headingBug / 10);
    drawText(214, adjustDigitRow, text, 16, 1, colourRed);
    std::snprintf(text, sizeof text, "%d", headingBug % 10);
    drawText(248, adjustDigitRow, text, 16, 1, colourWhite);
    drawOverlayFrame("HEADING BUG", "EXIT", "CURRENT", headingBugShown ? "ON" : "OFF", "", "");

    uint8_t key = keyCode;
    keyCode = 0;
    switch (key) {
    case 1:
        overlayCountdown = 0;
        saveRetainedState();
        break;
    case 2: headingBug = wrapHeading(unitSettings.headingMode == 1 ? trueHeading : magneticHeading); break;
    case 3:
        headingBugShown = headingBugShown ? 0 : 1;
        saveRetainedState();
        break;
    case 7: headingBug = wrapHeading(headingBug + 10); break;
    case 8: headingBug = wrapHeading(headingBug - 10); break;
    default: break;
    }
}
