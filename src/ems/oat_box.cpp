/*
 * Draws the OAT readout centred on x 446: a grey heading with oatUnitLabel at y 0, then
 * formatOat's text in a value box at y 15 whose look follows oatState.
 */
#include "ems/oat_box.h"

#include <cstdio>

#include "airdata/oat_text.h"
#include "gfx/palette.h"
#include "gfx/text.h"
#include "gfx/value_box.h"

void drawOatBox() {
    char text[16];
    std::snprintf(text, sizeof text, "OAT (%s)", oatUnitLabel());
    drawText(446, 0, text, 8, alignCentre, colourLightGrey);
    formatOat(text, sizeof text);
    drawBoxedValue(446, 15, text, 9, alignCentre, oatState(), ValueBox{16, 31, 2, 0});
}
