/*
 * Edits and runs the timer from an overlay. openTimerOverlay splits timerPreset, in seconds, into
 * five edit digits and installs timerOverlay. Each frame, timerOverlay draws the digits with their
 * colons and acts on the keys. Keys 2 to 4 toggle the on, direction and running flags, and key 5
 * resets timerSeconds to the preset. On a knob step, it rebuilds the preset from the digits, so
 * the preset follows the edit as it happens.
 */
#include "ui/timer_overlay.h"

#include "gfx/palette.h"
#include "gfx/text.h"
#include "records/timer_state.h"
#include "ui/adjust_box.h"
#include "ui/kit/digit_entry.h"
#include "ui/kit/page.h"
#include "ui/kit/setup_toolkit.h"

static constexpr uint8_t timerDigits = 5;                                // h, tens of min, min, tens of s, s
static constexpr uint8_t timerDigitTops[timerDigits] = {9, 5, 9, 5, 9};  // minutes and seconds below 60

void openTimerOverlay() {
    // One hours digit: a preset of ten hours or more shows 9 with its minutes and seconds.
    uint32_t hours = timerPreset / 3600;
    if (hours > 9) hours = 9;
    uint32_t rest = timerPreset % 3600;
    editDigits[0] = (uint8_t)hours;
    editDigits[1] = (uint8_t)(rest / 600);
    editDigits[2] = (uint8_t)(rest / 60 % 10);
    editDigits[3] = (uint8_t)(rest % 60 / 10);
    editDigits[4] = (uint8_t)(rest % 10);
    selectedRow = 0;
    overlayHandler = timerOverlay;
}

void timerOverlay() {
    overlayCountdown = overlayOpenTime;  // open until EXIT
    drawOverlayFrame("TIMER", "EXIT", timerOn ? "ON" : "OFF", timerUp ? "UP" : "DOWN", timerRunning ? "START" : "STOP",
                     "RESET");
    drawAdjustBox("THE TIMER");
    static constexpr int16_t x[timerDigits] = {180, 210, 230, 260, 280};
    drawEditDigits(x, timerDigits, adjustDigitRow, 16, 1);
    drawText(197, adjustDigitRow, ":", 16, 1, colourWhite);
    drawText(247, adjustDigitRow, ":", 16, 1, colourWhite);

    uint8_t key = keyCode;
    keyCode = 0;
    switch (key) {
    case 1: overlayCountdown = 0; break;
    case 2: timerOn = timerOn ? 0 : 1; break;
    case 3: timerUp = timerUp ? 0 : 1; break;
    case 4: timerRunning = timerRunning ? 0 : 1; break;
    case 5: timerSeconds = timerPreset; break;
    case 6:
        // A push past the last digit returns the highlight to the hours.
        if (digitEntryKey(key, timerDigits, timerDigitTops) == digitKeyPastLast) selectedRow = 0;
        break;
    case 7:
    case 8:
        if (digitEntryKey(key, timerDigits, timerDigitTops) == digitKeyStepped)
            timerPreset = editDigits[0] * 3600u + editDigits[1] * 600u + editDigits[2] * 60u + editDigits[3] * 10u +
                          editDigits[4];
        break;
    default: break;
    }
}
