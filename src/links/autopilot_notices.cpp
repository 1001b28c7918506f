/*
 * Supplies the texts and the drawing of the autopilot's two notices. drawAutopilotNotices draws at
 * most one of them: the servo notice while apMessagePending is set, else the guidance notice while
 * apGuidanceMessage is nonzero. Both use drawNoticeBox, which sizes its red box from the measured
 * width of the title.
 */
#include "links/autopilot_notices.h"

#include "gfx/palette.h"
#include "gfx/primitives.h"
#include "gfx/text.h"
#include "links/autopilot.h"

const char* apMessageText(uint8_t index) {
    static const char* const texts[] = {"", "BANK FAULT", "BANK CLUTCH", "PITCH FAULT", "PITCH CLUTCH"};
    return index < sizeof texts / sizeof texts[0] ? texts[index] : "";
}

const char* apGuidanceLine(uint8_t message, uint8_t line) {
    static const char* const lines[][2] = {{"", ""},
                                           {"STARTING DESCENT", "REDUCE POWER"},
                                           {"STARTING ASCENT", "INCREASE POWER"},
                                           {"INTERCEPT ALTITUDE", "REDUCE POWER"},
                                           {"INTERCEPT ALTITUDE", "INCREASE POWER"}};
    // Both the message number and the line are checked, so index 0, values past 4 and lines above
    // 1 give "".
    if (message >= sizeof lines / sizeof lines[0] || line > 1) return "";
    return lines[message][line];
}

// The red box titled "AUTOPILOT MESSAGE" as wide as its title, from row y0 - 2 to bottom.
static void drawNoticeBox(int16_t y0, int16_t bottom) {
    drawText(240, y0, "AUTOPILOT MESSAGE", 12, 0, colourWhite);  // measures the title
    int16_t x0 = (int16_t)(textStartX - 5), x1 = (int16_t)(textEndX + 5);
    drawFrame(x0, (int16_t)(y0 - 2), x1, bottom, colourWhite);
    fillBox((int16_t)(x0 + 1), (int16_t)(y0 - 1), (int16_t)(x1 - 1), (int16_t)(bottom - 1), colourRed);
    // The title is drawn again because the red fill painted over the copy drawn for measuring.
    drawText(240, y0, "AUTOPILOT MESSAGE", 12, 0, colourWhite);
}

void drawAutopilotNotices(uint8_t layout) {
    // Layouts up to 4 put the box at row 68, the others at 115. The one-line servo notice is 44
    // rows tall and the two-line guidance notice 65, with text rows 21 apart.
    int16_t y0 = layout <= 4 ? 68 : 115;
    if (apMessagePending != 0) {
        drawNoticeBox(y0, (int16_t)(y0 + 44));
        drawText(240, (int16_t)(y0 + 21), apMessageText(apMessageIndex), 12, 0, colourWhite);
    } else if (apGuidanceMessage != 0) {
        drawNoticeBox(y0, (int16_t)(y0 + 65));
        drawText(240, (int16_t)(y0 + 21), apGuidanceLine(apGuidanceMessage, 0), 12, 0, colourWhite);
        drawText(240, (int16_t)(y0 + 42), apGuidanceLine(apGuidanceMessage, 1), 12, 0, colourWhite);
    }
}
