/*
 * Edits the eight characters of a route name in routeNameEdit, then creates that route file or
 * renames routeOldFileName to it on the card. openNewRoute or openEditRouteName seeds the name and
 * opens the shared editor, which draws each character with the cursor at selectedRow and reads
 * keyCode on each pass. The knob steps the character under the cursor, a push moves the cursor on,
 * and SAVE or a push on the eighth character finishes. Either finish goes back to the operation's
 * ROUTE SETUP row through DONE or FILE ERROR.
 */
#include "nav/route_name_page.h"

#include <cstring>

#include "gfx/palette.h"
#include "gfx/primitives.h"
#include "gfx/text.h"
#include "nav/route_setup_page.h"
#include "ui/kit/file_error_page.h"
#include "ui/kit/setup_toolkit.h"

// ROUTE SETUP's rows, where the editor goes back to.
static constexpr uint8_t newRouteRow = 0;
static constexpr uint8_t editNameRow = 4;

// Example: stepping up from '9' (57) gives 58, ':', which a name refuses, so the loop goes on to
// ';' (59). Stepping down from space wraps to 126.
uint8_t stepRouteNameChar(uint8_t c, int32_t direction) {
    // Space is never refused, so this ends within one round of the characters.
    do {
        if (direction > 0) c = c >= 125 ? 32 : (uint8_t)(c + 1);
        else c = c <= 32 ? 126 : (uint8_t)(c - 1);
    } while (routeNameCharRefused(c));
    return c;
}

void routeNameFromFile(const char* fileName, char out[routeNameLength + 1]) {
    // Places the file name does not fill stay '0': "AB.ERT" gives "AB000000", and a longer name
    // keeps only its first eight characters.
    std::memset(out, '0', routeNameLength);
    out[routeNameLength] = 0;
    for (int32_t i = 0; i < routeNameLength && fileName[i] != 0 && fileName[i] != '.'; i++) out[i] = fileName[i];
}

static void openEditor(PageHandler page) {
    selectedRow = 0;
    editMode = 0;
    currentPage = page;
}

void openNewRoute() {
    if (!cardOrNotice(routeSetupPage)) return;
    // sizeof routeNameEdit is 9, so the terminator is copied as well.
    std::memcpy(routeNameEdit, "ROUTE000", sizeof routeNameEdit);
    openEditor(newRouteNamePage);
}

void openEditRouteName(const char* fileName) {
    routeNameFromFile(fileName, routeNameEdit);
    // The old file name is kept whole for renameRoute, while the editor sees only its first eight
    // characters.
    copyRouteText(routeOldFileName, sizeof routeOldFileName, fileName);
    openEditor(editRouteNamePage);
}

// NEW: the route is made, or one of that name was there and stays whole; else FILE ERROR.
static void finishNew() {
    CardResult r = createRouteFile(routeNameEdit);
    selectedRow = newRouteRow;
    // editMode is cleared on every outcome, since the editor is left either way.
    editMode = 0;
    if (r == CardResult::ok || r == CardResult::exists) showDone(routeSetupPage);
    else showFileError(routeSetupPage);
}

// EDIT: a route that has gone meanwhile changes nothing and the editor stays.
static void finishRename() {
    CardResult r = renameRoute();
    if (r == CardResult::notFound) return;
    selectedRow = editNameRow;
    editMode = 0;
    if (r == CardResult::ok) showDone(routeSetupPage);
    else showFileError(routeSetupPage);
}

static void runNameEditor(bool renaming) {
    boundRouteTexts();
    drawTitleBar("ROUTE SETUP", renaming ? "EDIT ROUTE NAME" : "NEW ROUTE");
    drawPageLine(240, 96, "USE THE ROTARY CONTROL", 10, 0, colourWhite);
    drawPageLine(240, 114, renaming ? "TO EDIT THE ROUTE NAME" : "TO ENTER A NEW ROUTE NAME", 10, 0, colourWhite);
    // A cursor left out of range by another page starts again at the first character.
    if (selectedRow >= routeNameLength) selectedRow = 0;
    char name[routeNameLength + 1];  // the field may have been set without its terminator
    std::memcpy(name, routeNameEdit, routeNameLength);
    name[routeNameLength] = 0;
    for (int16_t i = 0; i < routeNameLength; i++) {
        int16_t x = (int16_t)(130 + 34 * i);
        uint8_t colour = i == selectedRow ? colourRed : colourWhite;
        // A space would draw as nothing, so it is shown as a line under its place.
        if (name[i] == ' ') {
            drawHSpan((int16_t)(x - 10), (int16_t)(x + 10), 200, colour);
        } else {
            const char one[2] = {name[i], 0};
            drawText(x, 160, one, 20, alignCentre, colour);
        }
    }
    notePageRow(name, "");
    drawSetupKeys(setupKeyBack | setupKeySave);

    uint8_t key = keyCode;
    keyCode = 0;
    switch (key) {
    case 1: exitToMainScreen(); break;
    case 2: backToRouteSetup(renaming ? editNameRow : newRouteRow); break;
    // Key 3 is SAVE.
    case 3: renaming ? finishRename() : finishNew(); break;
    case 6:
        // A push moves on to the next character; on the eighth it saves, just as SAVE does.
        if (selectedRow + 1 < routeNameLength) selectedRow++;
        else renaming ? finishRename() : finishNew();
        break;
    case 7:
    case 8:
        // Key 7 steps the character under the cursor up and key 8 steps it down; the cursor stays
        // where it is.
        routeNameEdit[selectedRow] = (char)stepRouteNameChar((uint8_t)routeNameEdit[selectedRow], key == 7 ? +1 : -1);
        break;
    default: break;
    }
}

void newRouteNamePage() { runNameEditor(false); }
void editRouteNamePage() { runNameEditor(true); }
