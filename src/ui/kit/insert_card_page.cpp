// The memory-card notice: "INSERT" over "SD CARD" on a red box, until any key.
#include "gfx/palette.h"
#include "gfx/primitives.h"
#include "gfx/text.h"
#include "platform/host_flags.h"
#include "ui/kit/page.h"

void insertCardPage() {
    clearScreen();
    drawFrame(150, 96, 330, 176, colourWhite);
    fillBox(151, 97, 329, 175, colourRed);
    drawText(240, 104, "INSERT", 16, alignCentre, colourWhite);
    drawText(240, 138, "SD CARD", 16, alignCentre, colourWhite);
    if (keyCode != 0) currentPage = returnPage ? returnPage : mainScreenHandler;
    keyCode = 0;
}

bool cardOrNotice(PageHandler returnTo) {
    if (sdCardMounted == 1) return true;
    returnPage = returnTo;
    currentPage = insertCardPage;
    return false;
}
