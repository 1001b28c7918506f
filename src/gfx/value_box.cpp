/*
 * Classifies a value against its alarm limits and then its caution limits, and draws its text with
 * a highlight box. The box takes its width from the textStartX and textEndX left by drawTextField,
 * so the text is drawn first. The box is then filled over the text, and the text is drawn again on
 * top in a contrasting ink.
 */
#include "gfx/value_box.h"

#include <cstdint>

#include "gfx/palette.h"
#include "gfx/primitives.h"
#include "gfx/text.h"
#include "platform/time_base.h"

uint8_t limitState(int32_t value, int32_t lowAlarm, int32_t highAlarm, int32_t lowCaution, int32_t highCaution) {
    // Alarm limits are tested first. With a low alarm of 10 and a low caution of 20, a value of 5
    // is an alarm and a value of 15 is a caution.
    if (value < lowAlarm || value > highAlarm) return valueAlarm;
    if (value < lowCaution || value > highCaution) return valueCaution;
    return valueNormal;
}

void drawBoxedField(int16_t x, int16_t y, const char* text, size_t fieldSize, uint8_t font, uint8_t align,
                    uint8_t state, const ValueBox& box) {
    drawTextField(x, y, text, fieldSize, font, align, colourWhite);
    uint8_t fill, ink;
    if (state == valueCaution) {
        fill = colourYellow;
        ink = colourBlack;
    } else if (state == valueAlarm && fastBlink == 1) {
        fill = colourRed;
        ink = colourWhite;
    } else {
        return;
    }
    // fieldBox(50, 12) fills rows 51..62 from textStartX - 2 to textEndX. This covers the first
    // white drawing, so the text is drawn again in ink.
    fillBox((int16_t)(textStartX - box.left), box.top, (int16_t)(textEndX - box.right), box.bottom, fill);
    drawTextField(x, y, text, fieldSize, font, align, ink);
}

void drawBoxedValue(int16_t x, int16_t y, const char* text, uint8_t font, uint8_t align, uint8_t state,
                    const ValueBox& box) {
    drawBoxedField(x, y, text, SIZE_MAX, font, align, state, box);
}
