// The notices on a red box: a card missing, a settings file refused.
#include "gfx/palette.h"
#include "gfx/primitives.h"
#include "gfx/text.h"
#include "ui/kit/page.h"
#include "ui/kit/setup_toolkit.h"

void runNoticePage(int16_t x0, int16_t x1, const char* first, const char* second) {
    clearScreen();
    drawFrame(x0, 96, x1, 176, colourWhite);
    fillBox((int16_t)(x0 + 1), 97, (int16_t)(x1 - 1), 175, colourRed);
    drawPageLine(240, 104, first, 16, alignCentre, colourWhite);
    drawPageLine(240, 138, second, 16, alignCentre, colourWhite);
    if (keyCode != 0) {
        // With no page to return to, the main screen; with not even that installed, stay.
        PageHandler next = returnPage ? returnPage : mainScreenHandler;
        if (next) currentPage = next;
    }
    keyCode = 0;
}
