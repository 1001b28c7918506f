/*
 * Draws the serial-number entry screen each frame and acts on its keys. The seven characters in
 * serialDigits are shown with the one at selectedRow in red. The knob (keys 7 and 8) cycles that
 * digit through 0..9, a push (key 6) moves to the next digit, and SAVE (key 1) folds the digits
 * into serialNumber, saves the calibration and leaves. openSerialNumberEntry zeroes the digits and
 * the row before the page runs.
 */
#include "records/pages/serial_number_page.h"

#include <cstring>

#include "gfx/palette.h"
#include "gfx/text.h"
#include "records/persistence.h"
#include "records/working_state.h"

char serialDigits[serialDigitCount + 1] = "0000000";

void serialNumberPage() {
    drawTitleBar("", "ENTER SERIAL NUMBER");
    drawSoftKeyBar();
    drawText(37, 254, "SAVE", 8, alignCentre, colourWhite);
    drawPageLine(240, 96, "USE THE ROTARY CONTROL", 10, alignCentre, colourWhite);
    drawPageLine(240, 114, "TO SET THE SERIAL NUMBER", 10, alignCentre, colourWhite);
    // selectedRow is shared with other pages, so a row past the last digit is brought back to 0
    // before it indexes serialDigits.
    if (selectedRow >= serialDigitCount) selectedRow = 0;
    for (uint8_t i = 0; i < serialDigitCount; i++) {
        // Any byte that is not a digit is kept as '0', so SAVE's arithmetic only ever sees 0..9.
        if (serialDigits[i] < '0' || serialDigits[i] > '9') serialDigits[i] = '0';
        const char one[2] = {serialDigits[i], 0};
        drawText((int16_t)(130 + 34 * i), 160, one, 20, alignCentre, i == selectedRow ? colourRed : colourWhite);
    }
    serialDigits[serialDigitCount] = 0;
    notePageRow("SERIAL NUMBER: ", serialDigits);

    // A reference into serialDigits, so keys 7 and 8 change the stored digit in place.
    char& digit = serialDigits[selectedRow];
    uint8_t key = keyCode;
    keyCode = 0;
    switch (key) {
    case 1: {
        uint32_t number = 0;
        // First digit most significant: "0012345" gives 12345, and seven digits reach at most
        // 9999999, well inside uint32_t.
        for (uint8_t i = 0; i < serialDigitCount; i++) number = number * 10 + (uint32_t)(serialDigits[i] - '0');
        serialNumber = number;
        saveCalibration();
        exitToMainScreen();
        break;
    }
    // From the seventh digit (index 6) a push wraps back to the first.
    case 6: selectedRow = (uint8_t)((selectedRow + 1) % serialDigitCount); break;
    case 7: digit = digit == '9' ? '0' : (char)(digit + 1); break;
    case 8: digit = digit == '0' ? '9' : (char)(digit - 1); break;
    default: break;
    }
}

void openSerialNumberEntry() {
    serialNumber = 0;
    std::memset(serialDigits, '0', serialDigitCount);
    serialDigits[serialDigitCount] = 0;
    selectedRow = 0;
    editMode = 0;
    currentPage = serialNumberPage;
}

const SetupPage serialNumberEntry = {
    .subtitle = "ENTER SERIAL NUMBER",
    .name = "serialNumberPage",
    .handler = serialNumberPage,
    .open = openSerialNumberEntry,
    .reached = "INFORMATION, ten presses of key 3",
    .doc = "seven digits (serialDigits): the knob steps the red digit 0..9 wrapping, a push moves to the next; SAVE "
           "(key 1) stores them as calibration.serialNumber and returns to the main screen",
};
