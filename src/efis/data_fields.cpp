/*
 * Draws the small readouts laid over the attitude picture. Each function formats its value into a
 * stack buffer, draws it, then places the unit label from where the value's text ended. The OAT
 * and volts fields go through drawBoxedValue with their own state from oatState and voltsState, so
 * the alarm and caution colouring is decided there and not here.
 */
#include "efis/data_fields.h"
#include "airdata/oat_text.h"
#include "ems/volts.h"

#include <cstdio>

#include "airdata/airdata.h"
#include "gfx/palette.h"
#include "gfx/text.h"
#include "gfx/value_box.h"
#include "records/records.h"

void drawGReadout(int16_t x) {
    char text[24];
    std::snprintf(text, sizeof text, "%+.1f", (double)gForce);
    drawText(x, 210, text, 9, alignRight, colourWhite);
    drawText((int16_t)(x + 13), 212, "G", 8, alignRight, colourWhite);
}

void drawOatField(int16_t x, int16_t y) {
    char text[16];
    formatOat(text, sizeof text);
    drawBoxedValue(x, y, text, 9, alignLeft, oatState(), fieldBox(y, 16));
    // The unit starts 3 pixels past textEndX, which drawBoxedValue has just left at the end of the
    // value, so the label follows the value's width. The same holds for "V" below.
    drawText((int16_t)(textEndX + 3), (int16_t)(y + 2), oatUnitLabel(), 8, alignLeft, colourWhite);
}

void drawVoltsField(int16_t x, int16_t y) {
    char text[16];
    formatVolts(text, sizeof text);
    drawBoxedValue(x, y, text, 9, alignLeft, voltsState(), fieldBox(y, 16));
    drawText((int16_t)(textEndX + 3), (int16_t)(y + 2), "V", 8, alignLeft, colourWhite);
}

void drawApAnnunciator() { drawText(102, 44, "AP", 10, alignLeft, colourRed); }
