/*
 * The AIRCRAFT REGISTRATION editor changes unitSettings.aircraftRegistration in place, one of its
 * eight characters at a time. Each frame draws the characters with the one under the cursor in
 * red, then handles one key. Keys 7 and 8 step the character under the cursor, key 6 moves the
 * cursor on and after the eighth character saves and returns to MISCELLANEOUS SETUP row 1. Key 2
 * returns without calling saveSettings.
 */
#include "records/pages/registration_page.h"

#include "gfx/palette.h"
#include "gfx/primitives.h"
#include "gfx/text.h"
#include "records/pages/misc_setup_page.h"
#include "records/persistence.h"
#include "records/records.h"

// The field must hold eight characters plus a terminator byte that the editor never steps.
static_assert(sizeof unitSettings.aircraftRegistration == registrationLength + 1);

static void backToMisc() {
    editMode = 0;
    editCursor = 0;
    selectedRow = 1;
    currentPage = miscSetupPage;
}

void registrationPage() {
    drawTitleBar("MISCELLANEOUS", "AIRCRAFT REGISTRATION");
    drawPageLine(240, 96, "USE THE ROTARY CONTROL", 10, alignCentre, colourWhite);
    drawPageLine(240, 114, "TO SET THE AIRCRAFT REGISTRATION", 10, alignCentre, colourWhite);
    // A cursor left past the end by other pages is clamped to the last character: 9 becomes 7.
    if (editCursor >= registrationLength) editCursor = registrationLength - 1;

    // Only the eight characters are read: a recalled field may hold no terminator. A space, or a
    // position past the text's end, shows as a line so that the pilot sees where it is.
    char* text = unitSettings.aircraftRegistration;
    char shown[registrationLength + 1] = {};
    bool ended = false;
    for (uint8_t i = 0; i < registrationLength; i++) {
        // Once a NUL is found, every later byte is shown as empty, even if it is non-zero.
        ended = ended || text[i] == 0;
        const uint8_t c = ended ? 0 : (uint8_t)text[i];
        const uint8_t colour = i == editCursor ? colourRed : colourWhite;
        // Characters sit 34 pixels apart, from x 130 to 368.
        const int16_t x = (int16_t)(130 + 34 * i);
        // shown replaces anything non-printable with a space for notePageRow.
        shown[i] = c >= 32 && c <= 126 ? (char)c : ' ';
        // A space (32) and an empty position are both drawn as a line under the character's place.
        if (c > 32 && c <= 126) {
            const char one[2] = {(char)c, 0};
            drawText(x, 160, one, 20, alignCentre, colour);
        } else {
            drawHSpan((int16_t)(x - 10), (int16_t)(x + 10), 200, colour);
        }
    }
    notePageRow("REGISTRATION: ", shown);
    drawSetupKeys(setupKeyBack);

    uint8_t key = keyCode;
    keyCode = 0;
    switch (key) {
    case 1: exitToMainScreen(); break;
    case 2: backToMisc(); break;
    case 6:
        // A push on the eighth character (cursor 7) saves the settings and returns.
        if (editCursor + 1 < registrationLength) {
            editCursor++;
        } else {
            saveSettings();
            backToMisc();
        }
        break;
    case 7:
    case 8:
        // The terminator in the field's last byte is never edited.
        stepTextCharacter(text, registrationLength, editCursor, key == 7 ? 1 : -1);
        break;
    default: break;
    }
}

void openRegistration() {
    editCursor = 0;
    editMode = 0;
    currentPage = registrationPage;
}

const SetupPage registrationEntry = {
    .title = "MISCELLANEOUS",
    .subtitle = "AIRCRAFT REGISTRATION",
    .name = "registrationPage",
    .handler = registrationPage,
    .open = openRegistration,
    .reached = "MISCELLANEOUS SETUP, AIRCRAFT REGISTRATION",
    .doc = "unitSettings.aircraftRegistration, 8 characters: the knob steps the red one through codes 32..126 "
           "(wrapping), a push moves to the next and after the eighth returns; BACK returns",
};
