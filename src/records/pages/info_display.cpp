#include "records/pages/info_display.h"

#include "gfx/mif.h"
#include "gfx/palette.h"
#include "gfx/primitives.h"
#include "gfx/text.h"
#include "platform/host_flags.h"

uint8_t infoViewMode;
char infoLines[infoMaxLines][infoLineLength];
uint8_t infoLineCount;
uint8_t infoCurrentLine;

void drawInfoDisplay() {
    if (sdCardMounted && infoViewMode == 1) {
        copyBackground();
        return;
    }
    clearScreen();
    if (!sdCardMounted || infoViewMode != 2) {
        drawText(240, 90, "INFORMATION", 20, alignCentre, colourWhite);
        drawText(240, 140, "DISPLAY", 20, alignCentre, colourWhite);
        return;
    }
    // Thirteen rows; once the highlight passes the thirteenth line the page scrolls under it.
    const int first = infoCurrentLine < 13 ? 0 : infoCurrentLine - 12;
    char one[2] = {0, 0};
    for (int n = first; n < infoMaxLines && (n - first) * 20 <= 240; n++) {
        const int16_t y = (int16_t)((n - first) * 20);
        const uint8_t colour = n == infoCurrentLine ? colourRed : colourWhite;
        // One character at a time, so a full 60-byte line without terminator ends at its size.
        int16_t x = 0;
        for (int k = 0; k < infoLineLength && infoLines[n][k] && x <= 459; k++) {
            one[0] = infoLines[n][k];
            drawText(x, y, one, 10, alignLeft, colour);
            x = (int16_t)(x + (textEndX - textStartX));
        }
    }
}

void stepInfoLine(int8_t step) {
    // Signed: with no lines loaded the last line is -1, not 255.
    if (step > 0 && (int)infoCurrentLine < (int)infoLineCount - 1) infoCurrentLine++;
    if (step < 0 && infoCurrentLine > 0) infoCurrentLine--;
}
