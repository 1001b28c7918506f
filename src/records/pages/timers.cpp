/*
 * Holds the state the TIMERS SETUP pages share and runs the table-driven digit pages. runDigitPage
 * draws one DigitPage's lines, digits, decimal point and unit each frame, and notes the number as
 * text. Keys other than EXIT and BACK go to digitEntryKey, and the page's finish runs when a push
 * passes the last digit. The open helpers fill editDigits first, then reset the row and edit mode.
 */
#include "records/pages/timers.h"

#include <cstdio>

#include "gfx/palette.h"
#include "gfx/text.h"
#include "records/pages/timers_setup_page.h"
#include "records/working_state.h"
#include "ui/kit/setup_toolkit.h"

uint16_t pendingCode;
DateTime clockEdit;

void runDigitPage(const DigitPage& page) {
    drawTitleBar(page.title, page.subtitle);
    for (int32_t i = 0; i < 3 && page.lines[i]; i++) drawPageLine(240, page.lineY[i], page.lines[i], 10, alignCentre, colourWhite);
    // The count is capped at editDigitCount so that the drawing and the text loop stay inside
    // editDigits and the x table.
    uint8_t count = page.count < editDigitCount ? page.count : editDigitCount;
    drawEditDigits(page.x, count, page.y, 20, page.align);
    if (page.pointAfter >= 0) drawText(page.pointX, page.y, ".", 20, alignLeft, colourWhite);
    if (page.unit) drawText(page.unitX, page.unitY, page.unit, 10, alignLeft, colourWhite);
    drawSetupKeys(setupKeyBack);

    // The number as drawn, for scripts: "1234.5", "050 HOURS".
    char shown[32];
    uint8_t n = 0;
    for (uint8_t i = 0; i < count; i++) {
        // A digit above 9 is written as 9.
        shown[n++] = (char)('0' + (editDigits[i] > 9 ? 9 : editDigits[i]));
        if (i == page.pointAfter) shown[n++] = '.';
    }
    shown[n] = 0;
    if (page.unit) std::snprintf(shown + n, sizeof shown - n, " %s", page.unit);
    notePageRow(shown, "");

    uint8_t key = keyCode;
    keyCode = 0;
    switch (key) {
    case 1: exitToMainScreen(); break;
    case 2: backToTimersSetup(page.backRow); break;
    default:
        if (digitEntryKey(key, count) == digitKeyPastLast && page.finish) page.finish();
        break;
    }
}

void openDigitPage(PageHandler page) {
    selectedRow = 0;
    editMode = 0;
    currentPage = page;
}

void openCodePage(PageHandler page) {
    clearEditDigits();
    openDigitPage(page);
}

void openHoursPage(PageHandler page, uint32_t hours) {
    splitEditDigits(hours < 999 ? hours : 999, 3);
    openDigitPage(page);
}

void backToTimersSetup(uint8_t row) {
    selectedRow = row;
    editMode = 0;
    // listTop is cleared so that TIMERS SETUP is drawn from its first row.
    listTop = 0;
    currentPage = timersSetupPage;
}

void loadHobbsDigits() {
    // Hours reach 10000, one digit more than the page has: the page shows at most 9999.
    splitEditDigits(hobbsHours < 9999 ? hobbsHours : 9999, 4);
    // Hundredths become tenths: 57 gives 5, and anything above 99 counts as 99.
    editDigits[4] = (uint8_t)((hobbsHundredths > 99 ? 99 : hobbsHundredths) / 10);
}
