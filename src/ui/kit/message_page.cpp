// The MESSAGE pages: a finished action ("DONE"), or two words saying why it could not be done
// ("ANGLE" / "ERROR"); any key goes back to returnPage.
#include "gfx/icon_data.h"
#include "gfx/mif.h"
#include "gfx/palette.h"
#include "gfx/text.h"
#include "ui/kit/page.h"
#include "ui/kit/setup_toolkit.h"

static const char* messageFirst = "";   // the words of the two-word message
static const char* messageSecond = "";

static void leaveMessage() {
    if (keyCode != 0) currentPage = returnPage ? returnPage : mainScreenHandler;
    keyCode = 0;
}

void messagePage() {
    drawTitleBar("MESSAGE", "");
    drawMifImage(145, 115, &iconMessage);
    drawPageLine(285, 120, "DONE", 20, 0, colourWhite);
    leaveMessage();
}

void showDone(PageHandler returnTo) {
    returnPage = returnTo;
    currentPage = messagePage;
}

void showMessage(const char* first, const char* second, PageHandler returnTo) {
    messageFirst = first ? first : "";
    messageSecond = second ? second : "";
    returnPage = returnTo;
    currentPage = messageWordsPage;
}

void messageWordsPage() {
    drawTitleBar("", "MESSAGE");
    drawMifImage(40, 115, &iconMessage);
    drawPageLine(260, 100, messageFirst, 20, 0, colourWhite);
    drawPageLine(260, 140, messageSecond, 20, 0, colourWhite);
    leaveMessage();
}
