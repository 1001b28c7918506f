/*
 * Handles the digit-by-digit entry of an octal code, shared by the VFR squawk and ICAO pages.
 * openCodeEntry splits the stored code into codeDigits with codeDigit. runCodeEntry draws and
 * edits those digits each frame through digitEntryKeyOn. The entry's store callback, built on
 * joinCodeDigits, writes the digits back before saveSettings.
 */
#include "links/code_entry.h"

#include "gfx/palette.h"
#include "gfx/text.h"
#include "links/transponder_setup_page.h"
#include "records/persistence.h"
#include "ui/kit/digit_entry.h"
#include "ui/kit/setup_toolkit.h"

uint8_t codeDigits[codeDigitsMax];

// Every digit's upper bound is 7, which keeps the knob within octal digits.
static constexpr uint8_t octalTops[codeDigitsMax] = {7, 7, 7, 7, 7, 7, 7, 7};

static uint8_t boundedCount(uint8_t count) { return count < codeDigitsMax ? count : codeDigitsMax; }

uint8_t codeDigit(uint32_t code, uint8_t count, uint8_t k) {
    count = boundedCount(count);
    if (k >= count) return 0;
    // Dividing once for each digit to the right of k leaves digit k in the units place. Example:
    // code 7012, count 4, k 1 divides twice to 70, giving digit 0. Digits above the low count are
    // ignored.
    for (uint8_t i = k + 1; i < count; i++) code /= 10;
    uint32_t digit = code % 10;
    return (uint8_t)(digit > 7 ? 7 : digit);
}

uint32_t joinCodeDigits(uint8_t count) {
    count = boundedCount(count);
    uint32_t code = 0;
    // The digits spell a decimal number, not an octal value: 7, 0, 1, 2 give 7012.
    for (uint8_t i = 0; i < count; i++) code = code * 10 + (codeDigits[i] > 7 ? 7u : codeDigits[i]);
    return code;
}

void openCodeEntry(PageHandler page, uint32_t code, uint8_t count) {
    count = boundedCount(count);
    // All eight slots are filled, so those past count are 0 rather than left over from the other
    // page.
    for (uint8_t k = 0; k < codeDigitsMax; k++) codeDigits[k] = codeDigit(code, count, k);
    selectedRow = 0;
    editMode = 0;
    currentPage = page;
}

void runCodeEntry(const CodeEntry& entry) {
    uint8_t count = boundedCount(entry.count);
    drawTitleBar("TRANSPONDER SETUP", entry.subtitle);
    drawPageLine(240, 96, "USE THE ROTARY CONTROL", 10, alignCentre, colourWhite);
    drawPageLine(240, 114, entry.line2, 10, alignCentre, colourWhite);
    int16_t x[codeDigitsMax];
    char digits[codeDigitsMax + 1];
    for (uint8_t i = 0; i < count; i++) {
        x[i] = (int16_t)(entry.firstX + 20 * i);
        digits[i] = (char)('0' + (codeDigits[i] > 7 ? 7 : codeDigits[i]));
    }
    digits[count] = 0;
    drawDigitsOf(codeDigits, x, count, 160, 20, alignCentre);
    notePageRow("CODE: ", digits);
    drawSetupKeys(setupKeyBack);

    uint8_t key = keyCode;
    keyCode = 0;
    switch (key) {
    // EXIT and BACK both store and save, as does a push past the last digit.
    case 1:
        entry.store();
        saveSettings();
        exitToMainScreen();
        break;
    case 2:
        entry.store();
        saveSettings();
        openTransponderSetupAt(entry.setupRow);
        break;
    case 6:
        if (digitEntryKeyOn(codeDigits, key, count, octalTops) == digitKeyPastLast) {
            entry.store();
            saveSettings();
            openTransponderSetupAt(entry.setupRow);
        }
        break;
    case 7:
    case 8: digitEntryKeyOn(codeDigits, key, count, octalTops); break;
    default: break;
    }
}
