#include "records/pages/invalid_settings_page.h"

#include "gfx/palette.h"
#include "gfx/primitives.h"
#include "gfx/text.h"
#include "ui/kit/page.h"
#include "ui/kit/setup_toolkit.h"

void invalidSettingsPage() {
    clearScreen();
    fillBox(90, 97, 390, 175, colourRed);
    drawFrame(90, 96, 390, 176, colourWhite);
    drawPageLine(240, 104, "INVALID SETTINGS", 16, alignCentre, colourWhite);
    drawPageLine(240, 138, "FILE", 16, alignCentre, colourWhite);
    if (keyCode != 0) currentPage = returnPage ? returnPage : mainScreenHandler;
    keyCode = 0;
}
