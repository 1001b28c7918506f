#include "links/autopilot_overlay.h"

#include "airdata/airdata.h"
#include "gfx/palette.h"
#include "gfx/primitives.h"
#include "gfx/text.h"
#include "links/autopilot.h"
#include "nav/navigation.h"
#include "records/persistence.h"
#include "records/records.h"
#include "records/working_state.h"
#include "ui/kit/page.h"
#include "ui/kit/setup_toolkit.h"

bool apServoInstalled() { return unitSettings.apBankServoInstalled != 0 || unitSettings.apPitchServoInstalled != 0; }

void drawAutopilotBox(uint8_t fill, const char* line1, const char* line2) {
    fillBox(135, 100, 345, 170, fill);
    drawFrame(135, 100, 345, 170, colourWhite);
    if (line1) drawText(240, 113, line1, 12, 0, colourWhite);
    if (line2) drawText(240, 138, line2, 12, 0, colourWhite);
}

void openAutopilotOverlay() {
    apFailReason = 0;
    overlayHandler = autopilotOverlay;
    overlayCountdown = overlayOpenTime;
}

// The altitude bug follows the present altitude; below sea level it rests at 0.
static void altitudeBugToAltitude() { altitudeBug = altitude < 0 ? 0 : altitude; }

static void engageOnBugs() {
    if (apEngaged == 0) engageAutopilot();
    if (apEngaged != 1) return;
    // The heading as the heading mode shows it; a true heading of 360 is north.
    int16_t heading = unitSettings.headingMode == 1 ? trueHeading : magneticHeading;
    headingBug = (int16_t)(((heading % 360) + 360) % 360);
    altitudeBugToAltitude();
    saveRetainedState();
    apMode = 0;
    overlayCountdown = 0;
}

static void engageOnWaypoint() {
    if (navActive != 1) return;
    if (apEngaged == 0) engageAutopilot();
    if (apEngaged != 1) return;
    altitudeBugToAltitude();
    saveRetainedState();
    apMode = 1;
    overlayCountdown = 0;
}

void autopilotOverlay() {
    // The window closes by itself when its countdown runs out; a key does not hold it open.
    drawOverlayFrame("AUTOPILOT", "EXIT", "BUGS", navActive == 1 ? "WPT" : "", apEngaged == 1 ? "ON" : "OFF", "");
    if (apFailReason != 0) drawAutopilotBox(colourRed, "AUTOPILOT FAIL", apFailText(apFailReason));

    uint8_t key = keyCode;
    keyCode = 0;
    switch (key) {
    case 1: overlayCountdown = 0; break;
    case 2: engageOnBugs(); break;
    case 3: engageOnWaypoint(); break;
    case 4:
        if (apEngaged == 1) engageAutopilot();
        break;
    default: break;
    }
}
