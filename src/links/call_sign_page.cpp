/*
 * Edits the eight-character aircraft call sign in unitSettings in place, one character at a time.
 * openCallSignEntry resets the shared row and edit state and makes callSignPage the current page.
 * callSignPage then runs each frame: it draws the characters with the selected one in red and acts
 * on the key read from keyCode. The knob steps the selected character through callSignRing with
 * stepCallSignCharacter, and a push on the last character saves the settings and returns to
 * TRANSPONDER SETUP.
 */
#include "links/call_sign_page.h"

#include "gfx/palette.h"
#include "gfx/primitives.h"
#include "gfx/text.h"
#include "links/transponder_setup_page.h"
#include "records/persistence.h"
#include "records/records.h"

static constexpr uint8_t callSignLength = 8;  // the characters; the ninth byte ends the text
static constexpr char callSignRing[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789";
// sizeof counts the terminating zero, so the ring holds 37 characters: 26 letters, the space and
// ten digits.
static constexpr int32_t callSignRingSize = sizeof callSignRing - 1;

// The search keeps the last match, which is the only one because the ring has no repeats. Any
// direction not above 0, including 0, steps backwards. Example: 'Z' (25) forward gives 26, the
// space. '9' (36) forward gives 37 % 37 = 0, which is 'A'. 'A' backward adds 36 and gives '9'.
char stepCallSignCharacter(char c, int32_t direction) {
    int32_t at = -1;
    for (int32_t i = 0; i < callSignRingSize; i++)
        if (callSignRing[i] == c) at = i;
    if (at < 0) return direction > 0 ? 'A' : '9';
    at = (at + (direction > 0 ? 1 : callSignRingSize - 1)) % callSignRingSize;
    return callSignRing[at];
}

void openCallSignEntry() {
    // selectedRow serves as the index of the character being edited, 0..7.
    selectedRow = 0;
    editMode = 0;
    currentPage = callSignPage;
}

static void backToTransponderSetup() { openTransponderSetupAt(transponderRowCallSign); }

void callSignPage() {
    char* sign = unitSettings.aircraftCallSign;
    drawTitleBar("TRANSPONDER", "AIRCRAFT ID");
    drawPageLine(240, 96, "USE THE ROTARY CONTROL", 10, alignCentre, colourWhite);
    drawPageLine(240, 114, "TO ENTER THE AIRCRAFT CALL SIGN", 10, alignCentre, colourWhite);
    // At most eight characters are read; a terminator or a byte outside the printable codes is
    // shown as a space.
    char shown[callSignLength + 1] = {};
    for (uint8_t i = 0; i < callSignLength; i++) {
        char c = sign[i];
        shown[i] = c >= 32 && c <= 126 ? c : ' ';
        uint8_t colour = i == selectedRow ? colourRed : colourWhite;
        // Characters are centred 34 pixels apart, from x 130 for the first to 368 for the eighth.
        // A space is drawn as a 20-pixel underline so its position stays visible.
        int16_t x = (int16_t)(130 + 34 * i);
        if (shown[i] == ' ') {
            drawHSpan((int16_t)(x - 10), (int16_t)(x + 10), 200, colour);
        } else {
            const char one[2] = {shown[i], 0};
            drawText(x, 160, one, 20, alignCentre, colour);
        }
    }
    notePageRow("CALL SIGN: ", shown);
    drawSetupKeys(setupKeyBack);

    uint8_t key = keyCode;
    // The key is cleared as soon as it is read, so each press acts in one frame only.
    keyCode = 0;
    switch (key) {
    case 1: exitToMainScreen(); break;
    // BACK does not call saveSettings, but any characters already changed stay changed in
    // unitSettings.
    case 2: backToTransponderSetup(); break;
    case 6:
        // A push on the eighth character (row 7) saves and leaves; on any earlier character it
        // only moves right.
        if (selectedRow + 1 >= callSignLength) {
            saveSettings();
            backToTransponderSetup();
        } else {
            selectedRow++;
        }
        break;
    case 7:
    case 8:
        if (selectedRow >= callSignLength) break;
        // A terminator before the edited character becomes a space, so the sign stays one text.
        for (uint8_t i = 0; i < selectedRow; i++)
            if (sign[i] == 0) sign[i] = ' ';
        sign[selectedRow] = stepCallSignCharacter(sign[selectedRow], key == 7 ? 1 : -1);
        break;
    default: break;
    }
}

const SetupPage callSignEntry = {
    .title = "TRANSPONDER",
    .subtitle = "AIRCRAFT ID",
    .name = "callSignPage",
    .handler = callSignPage,
    .open = openCallSignEntry,
    .reached = "TRANSPONDER SETUP, ENTER AIRCRAFT CALL SIGN",
    .doc = "the eight characters of unitSettings.aircraftCallSign, changed in place: the knob steps the red one through "
           "A..Z, space, 0..9 and round (anything else becomes A going up, 9 going down), a push moves to the next and "
           "after the eighth saves and returns; BACK returns without the save, EXIT leaves for the main screen",
};
