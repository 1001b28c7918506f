/*
 * Shows the outcome of a code change from pendingCode and leaves for TIMERS SETUP row 3 on any
 * key.
 */
#include "records/pages/code_message_page.h"

#include "gfx/icon_data.h"
#include "gfx/mif.h"
#include "gfx/palette.h"
#include "gfx/text.h"
#include "records/pages/timers.h"

void codeMessagePage() {
    drawTitleBar("", "MESSAGE");
    drawMifImage(70, 115, &iconMessage);
    // pendingCode doubles as the result flag: confirmNewCode sets 1 on a match, and every other
    // value shows INCORRECT CODE.
    bool changed = pendingCode == 1;
    drawPageLine(250, 105, changed ? "CODE" : "INCORRECT", 20, alignCentre, colourWhite);
    drawPageLine(250, 145, changed ? "CHANGED" : "CODE", 20, alignCentre, colourWhite);
    if (keyCode != 0) backToTimersSetup(3);
    // The key is consumed on each frame so that it does not carry into the next page.
    keyCode = 0;
}

void openCodeMessage() {
    // Edit mode is cleared because this page takes no digits.
    editMode = 0;
    currentPage = codeMessagePage;
}

const SetupPage codeMessage = {
    .subtitle = "MESSAGE",
    .name = "codeMessagePage",
    .handler = codeMessagePage,
    .open = openCodeMessage,
    .reached = "the code pages",
    .doc = "CODE CHANGED while pendingCode is 1, else INCORRECT CODE; any key: TIMERS SETUP at row 3",
};
