/*
 * Runs a card message as a page. Each frame draws the title, picture and up to two lines; on a key
 * it calls leave and goes to returnPage, or to the main screen. showFileError sets returnPage and
 * switches to fileErrorPage.
 */
#include "ui/kit/file_error_page.h"

#include "gfx/icon_data.h"
#include "gfx/mif.h"
#include "gfx/palette.h"
#include "ui/kit/setup_toolkit.h"

void runCardMessage(const CardMessage& message) {
    drawTitleBar("", "MESSAGE");
    drawMifImage(60, 115, &iconMessage);
    for (int32_t i = 0; i < 2; i++)
        if (message.lines[i]) drawPageLine(message.x, message.y[i], message.lines[i], 20, 0, colourWhite);
    if (keyCode != 0) {
        if (message.leave) message.leave();
        currentPage = returnPage ? returnPage : mainScreenHandler;
    }
    keyCode = 0;
}

static const CardMessage fileError = {.lines = {"FILE ERROR", nullptr}, .x = 260, .y = {120, 0}};

void fileErrorPage() { runCardMessage(fileError); }

void showFileError(PageHandler returnTo) {
    returnPage = returnTo;
    currentPage = fileErrorPage;
}
