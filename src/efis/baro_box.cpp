/*
 * Formats the barometric setting, held in thousandths of a millibar, in the selected pressure unit
 * and draws it with its unit label. The text goes inside a black 70 by 20 pixel white-framed box
 * whose left edge is at x = a.
 */
#include "efis/baro_box.h"

#include <cstdio>

#include "gfx/palette.h"
#include "gfx/primitives.h"
#include "gfx/text.h"
#include "records/setting_choices.h"
#include "records/working_state.h"

constexpr double inHgPerThousandthMb = 2.9530756282668398e-05;

uint8_t formatBaroSetting(char* text, size_t size) {
    int32_t setting = baroSetting;  // 0.001 mb
    uint8_t unit = pressureUnitIndex();
    // Unit 1 converts to inches of mercury with two decimals (1013250 gives 29.92); any other unit
    // truncates to whole millibars (1013250 gives 1013).
    if (unit == 1) std::snprintf(text, size, "%4.2f", setting * inHgPerThousandthMb);
    else std::snprintf(text, size, "%4ld", (long)(setting / 1000));
    return unit;
}

void drawBaroBox(int16_t a) {
    drawFrame(a, 0, (int16_t)(a + 70), 20, colourWhite);
    fillBox((int16_t)(a + 1), 1, (int16_t)(a + 69), 19, colourBlack);
    char text[24];
    uint8_t unit = formatBaroSetting(text, sizeof text);
    drawText((int16_t)(a + 25), 2, text, 9, 0, colourWhite);
    if (unit == 1) drawText((int16_t)(a + 51), 4, "IN", 8, 1, colourWhite);
    else drawText((int16_t)(a + 46), 4, "mB", 8, 1, colourWhite);
}
