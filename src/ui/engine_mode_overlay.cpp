/*
 * Runs the LEAN MODE and CRUISE MODE windows through one shared handler. On key 2, a mode that is
 * on switches both modes off, and a mode that is off starts that mode. Keys 1, 2 and 6 close the
 * window by zeroing overlayCountdown.
 */
#include "ui/engine_mode_overlay.h"

#include "ems/engine_scan.h"
#include "ems/thermocouples.h"
#include "ui/kit/page.h"
#include "ui/kit/setup_toolkit.h"

static void modeOverlay(bool lean) {
    uint8_t on = lean ? leanMode : cruiseMode;
    drawOverlayFrame(lean ? "LEAN MODE" : "CRUISE MODE", "EXIT", on ? "OFF" : "ON", "", "", "");
    uint8_t key = keyCode;
    keyCode = 0;
    switch (key) {
    case 1:
    case 6: overlayCountdown = 0; break;
    case 2:
        // Switching a mode on records the present readings as its references (and ends the other).
        if (on) {
            // Both are cleared, so neither mode is left on.
            leanMode = cruiseMode = 0;
        } else if (lean) {
            startLeanMode();
        } else {
            startCruiseMode();
        }
        overlayCountdown = 0;
        break;
    default: break;
    }
}

void leanModeOverlay() { modeOverlay(true); }
void cruiseModeOverlay() { modeOverlay(false); }
