/*
 * Edits and sends the squawk code from an overlay. openTransponderOverlay loads the stored code's
 * digits into the edit digits, and transponderOverlay draws them each frame. Its keys cycle the
 * mode, request an ident, set the VFR code or accept the edited code. Each of these sends the
 * transponder state, and the two that change the code also save the settings. The entered code is
 * built as a decimal number whose four digits are each 0..7.
 */
#include "ui/transponder_overlay.h"

#include "links/code_entry.h"
#include "links/transponder.h"
#include "records/persistence.h"
#include "records/records.h"
#include "ui/adjust_box.h"
#include "ui/kit/digit_entry.h"
#include "ui/kit/page.h"
#include "ui/kit/setup_toolkit.h"

static constexpr uint8_t octalTops[squawkDigits] = {7, 7, 7, 7};

uint8_t squawkDigit(uint16_t code, uint8_t k) { return codeDigit(code, squawkDigits, k); }

void openTransponderOverlay() {
    uint16_t code = unitSettings.squawkCode;
    for (uint8_t k = 0; k < squawkDigits; k++) editDigits[k] = squawkDigit(code, k);
    selectedRow = 0;
    overlayHandler = transponderOverlay;
}

// The code of the digits, each taken as at most 7, so that what is stored is always octal.
static uint16_t enteredCode() {
    uint16_t code = 0;
    // Digits are joined in decimal: 1, 2, 0, 7 give 1207.
    for (uint8_t k = 0; k < squawkDigits; k++) code = (uint16_t)(code * 10 + (editDigits[k] > 7 ? 7 : editDigits[k]));
    return code;
}

static void nextMode() {
    // Modes wrap from the last one back to 0. A type 2 transponder skips mode 2, going from 1
    // straight to 3.
    uint8_t mode = transponderMode >= transponderModeCount - 1 ? 0 : (uint8_t)(transponderMode + 1);
    // A transponder of type 2 has no GND mode.
    if (mode == 2 && unitSettings.transponderType == 2) mode = 3;
    transponderMode = mode;
}

void transponderOverlay() {
    overlayCountdown = overlayOpenTime;  // open until closed
    drawOverlayFrame("TRANSPONDER", "EXIT", "MODE", "IDENT", "VFR", "ACCEPT");
    drawAdjustBox("THE SQUAWK CODE");
    static constexpr int16_t x[squawkDigits] = {210, 230, 250, 270};
    drawEditDigits(x, squawkDigits, adjustDigitRow, 16, 0);

    uint8_t key = keyCode;
    keyCode = 0;
    switch (key) {
    case 1: overlayCountdown = 0; break;
    case 2:
        nextMode();
        sendTransponderState();
        break;
    case 3:
        // IDENT sets the request flag, closes the overlay and sends the state; it saves nothing.
        identRequest = 1;
        overlayCountdown = 0;
        sendTransponderState();
        break;
    case 4:
        unitSettings.squawkCode = unitSettings.vfrSquawk;
        overlayCountdown = 0;
        sendTransponderState();
        saveSettings();
        break;
    case 5:
        // ACCEPT stores the edited digits. EXIT leaves the stored code as it was and discards the
        // edit.
        unitSettings.squawkCode = enteredCode();
        overlayCountdown = 0;
        sendTransponderState();
        saveSettings();
        break;
    case 6:
        if (digitEntryKey(key, squawkDigits, octalTops) == digitKeyPastLast) selectedRow = 0;
        break;
    case 7:
    // Knob steps change only the edit digits; nothing is stored until ACCEPT.
    case 8: digitEntryKey(key, squawkDigits, octalTops); break;
    default: break;
    }
}
