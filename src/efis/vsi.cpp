/*
 * Draws the vertical-speed tape at horizontal origin a: a framed numeric readout with its unit, a
 * vertical scale line whose labels depend on the unit and scale settings, a magenta bar growing up
 * or down from the zero row, and tick marks. Each label table lists single characters with their
 * rows and ends at an entry whose text is null; the drawing loop walks a table until it reaches
 * that entry. Only x depends on a; every row is fixed.
 */
#include "efis/vsi.h"

#include <cstdio>

#include "airdata/airdata.h"
#include "gfx/palette.h"
#include "gfx/primitives.h"
#include "gfx/text.h"
#include "records/setting_choices.h"

namespace {

// One scale label: the screen row and the one-character text drawn at the label column.
struct ScaleText {
    int16_t y;
    const char* text;
};

// One character per line, so that the scale values read downward beside the tape.
constexpr ScaleText feetLabels0[] = {{26, "1"},   {66, "0"},  {74, "."},  {91, "5"}, {167, "0"},
                                     {174, "."}, {191, "5"}, {226, "1"}, {0, nullptr}};
constexpr ScaleText feetLabels1[] = {{26, "2"}, {76, "1"}, {176, "1"}, {226, "2"}, {0, nullptr}};
constexpr ScaleText feetLabels2[] = {{26, "4"}, {76, "2"}, {176, "2"}, {226, "4"}, {0, nullptr}};
constexpr ScaleText metreLabels0[] = {{27, "5"},   {66, "2"},  {74, "."},  {91, "5"}, {167, "2"},
                                      {174, "."}, {191, "5"}, {227, "5"}, {0, nullptr}};
constexpr ScaleText metreLabels1[] = {{20, "1"},  {35, "0"},  {77, "5"}, {177, "5"},
                                      {220, "1"}, {235, "0"}, {0, nullptr}};
constexpr ScaleText metreLabels2[] = {{20, "2"},  {35, "0"},  {69, "1"},  {86, "0"}, {170, "1"},
                                      {185, "0"}, {220, "2"}, {235, "0"}, {0, nullptr}};
// Indexed [unit][scale] with vsiUnitIndex() and vsiScaleIndex(), so unit must be 0 or 1 and scale
// 0 to 2.
constexpr const ScaleText* scaleLabels[2][3] = {{feetLabels0, feetLabels1, feetLabels2},
                                                {metreLabels0, metreLabels1, metreLabels2}};

// Example: on scale 1, 1500 ft/min gives 1500 / 20 = 75 rows of bar.
constexpr int32_t barDivisor[3] = {10, 20, 40};  // ft/min per pixel by scale
// With the divisors above, a full bar stands for 1000, 2000 or 4000 ft/min.
constexpr int32_t barLength = 100;               // pixels either way from the zero row

}  // namespace

void drawVsiTape(int16_t a) {
    uint8_t unit = vsiUnitIndex(), scale = vsiScaleIndex();

    drawFrame((int16_t)(a + 8), 251, (int16_t)(a + 94), 271, colourWhite);
    fillBox((int16_t)(a + 9), 252, (int16_t)(a + 93), 270, colourBlack);
    char text[24];
    // In m/s mode verticalSpeed is divided by 100, so 250 shows as "+2.5"; otherwise it is printed
    // as a whole number.
    if (unit == 1) std::snprintf(text, sizeof text, "%+5.1f", verticalSpeed * 0.01);
    else std::snprintf(text, sizeof text, "%+5d", (int)verticalSpeed);
    drawText((int16_t)(a + 63), 252, text, 9, 2, colourWhite);
    drawText((int16_t)(a + 93), 254, unit == 1 ? "m/s" : "fpm", 8, 2, colourWhite);

    int16_t column = (int16_t)(a + 75);
    drawVSpan(36, 236, column, colourWhite);
    int16_t lx = (int16_t)(a + 87);
    drawText(lx, 127, "0", 9, 1, colourWhite);
    for (const ScaleText* l = scaleLabels[unit][scale]; l->text; l++) drawText(lx, l->y, l->text, 9, 1, colourWhite);

    // The bar always uses verticalSpeedFpm, whatever unit the readout shows. Example: -2500 ft/min
    // on scale 1 gives 2500 / 20 = 125, clamped to 100 rows drawn downward from row 136.
    int32_t n = (int32_t)verticalSpeedFpm;
    bool climb = n > 0;
    n = (n < 0 ? -n : n) / barDivisor[scale];
    if (n > barLength) n = barLength;
    for (int32_t i = 0; i < n; i++)
        drawHSpan((int16_t)(a + 76), (int16_t)(a + 85), (int16_t)(climb ? 136 - i : 136 + i), colourMagenta);

    // Five long ticks, every 50 rows from 36 to 236.
    for (int16_t y = 36; y <= 236; y += 50) drawHSpan(column, (int16_t)(a + 85), y, colourWhite);
    // Four short ticks halfway between the long ones, at rows 61 to 211.
    for (int16_t y = 61; y <= 211; y += 50) drawHSpan(column, (int16_t)(a + 81), y, colourWhite);
}
