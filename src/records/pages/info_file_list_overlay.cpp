// CHECKLISTS / INFO PAGES: the card's files in folder order; the knob picks one to show.
#include "gfx/palette.h"
#include "gfx/text.h"
#include "records/pages/info_files.h"
#include "ui/kit/page.h"
#include "ui/kit/setup_toolkit.h"

void infoFileListOverlay() {
    drawTitleBar("", listChecklists == 1 ? "CHECKLISTS" : "INFO PAGES");
    // The scroll bar takes signed counts; a folder of more than 32767 files shows a full bar.
    const int16_t count = infoFileCount > 32767 ? 32767 : (int16_t)infoFileCount;
    const int16_t index = infoListIndex > 32767 ? 32767 : (int16_t)infoListIndex;
    drawListScrollBar(index, count);
    if (selectedRow >= infoWindowRows) selectedRow = infoWindowRows - 1;
    for (uint8_t i = 0; i < infoWindowRows; i++) {
        if (infoFileNames[i][0] == 0) continue;
        drawPageLine(175, (int16_t)(50 + 18 * i), infoFileNames[i], 8, alignLeft,
                     i == selectedRow ? colourRed : colourWhite);
    }
    overlayCountdown = overlayOpenTime;
    drawSetupKeys(0);
    switch (keyCode) {
    case 1: overlayCountdown = 0; break;
    case 6:
        overlayCountdown = 0;
        openInfoFile(selectedRow);
        break;
    case 7:
        // Signed, so that an empty list has no last file to move to.
        if ((int32_t)infoListIndex < (int32_t)infoFileCount - 1) {
            infoListIndex++;
            loadInfoFileWindow(infoListIndex);
            if (selectedRow < 10) selectedRow++;
        }
        break;
    case 8:
        if (infoListIndex > 0) {
            infoListIndex--;
            loadInfoFileWindow(infoListIndex);
            if (infoListIndex < 10 && selectedRow > 0) selectedRow--;
        }
        break;
    default: break;
    }
    keyCode = 0;
}
