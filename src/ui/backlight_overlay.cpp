#include "ui/backlight_overlay.h"

#include "gfx/palette.h"
#include "gfx/primitives.h"
#include "records/persistence.h"
#include "records/records.h"
#include "ui/adjust_box.h"
#include "ui/kit/page.h"

void backlightOverlay() {
    overlayCountdown = overlayOpenTime;  // open until closed
    // A level from a recalled settings image can be anything: 255 would draw the bar far off the box.
    uint8_t& level = unitSettings.backlight;
    if (level < backlightMin) level = backlightMin;
    if (level > backlightMax) level = backlightMax;
    drawAdjustBox("THE BACKLIGHT");
    drawFrame(162, 155, 317, 170, colourWhite);
    fillBox(162, 155, (int16_t)(162 + 5 * level), 170, colourRed);

    uint8_t key = keyCode;
    keyCode = 0;
    switch (key) {
    case 1:
    case 6:
        overlayCountdown = 0;
        saveSettings();
        break;
    case 7: level = level > backlightMax - 3 ? backlightMax : (uint8_t)(level + 2); break;
    case 8: level = level < backlightMin + 3 ? backlightMin : (uint8_t)(level - 2); break;
    default: break;
    }
}
