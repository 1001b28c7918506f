/*
 * Renders text in two kinds of font. Proportional fonts come from a font record holding a header
 * and one 4-byte entry per code; each entry gives a width and a 24-bit offset to a bitmap whose
 * rows are read most significant bit first. Column fonts use fixed cells of vertical byte columns.
 * Both kinds pass every pixel through plot, which applies an optional window and then the screen
 * bounds before putPixel. Proportional drawing also leaves textStartX and textEndX for callers
 * that size boxes around the text.
 */
#include "gfx/text.h"

#include <cstdint>

#include "gfx/font_data.h"
#include "gfx/mif.h"
#include "gfx/palette.h"
#include "gfx/primitives.h"

int16_t textStartX;
int16_t textEndX;

namespace {

// With SIZE_MAX as the limit, the length loop ends only at the terminator.
constexpr size_t unbounded = SIZE_MAX;  // a NUL-terminated text: read up to its terminator

// A window of screen pixels, inclusive at both ends; putPixel drops what is off the screen.
struct Window {
    int32_t xMin, xMax, yMin, yMax;
};
// Spans the whole int32 range, so only the screen test in plot can reject a pixel.
constexpr Window noWindow{INT32_MIN, INT32_MAX, INT32_MIN, INT32_MAX};

inline void plot(int32_t x, int32_t y, uint8_t colour, const Window& w) {
    // Window and screen are tested separately; a window reaching past the screen still never
    // writes outside it.
    if (x < w.xMin || x > w.xMax || y < w.yMin || y > w.yMax) return;
    if (x < 0 || x >= screenWidth || y < 0 || y >= screenHeight) return;
    putPixel((int16_t)x, (int16_t)y, colour);
}

void proportionalText(int16_t x, int16_t y, const char* text, size_t maxLength, uint8_t font,
                      uint8_t align, uint8_t colour, const Window& window) {
    const uint8_t* record = fontRecord(font);
    // Header bytes 2-3 hold the first code and bytes 4-5 the last, both little-endian; byte 7
    // holds the glyph height in rows.
    const uint16_t first = (uint16_t)(record[2] | record[3] << 8);
    const uint16_t last = (uint16_t)(record[4] | record[5] << 8);
    const uint8_t height = record[7];

    // The width sum is 16-bit and halved by an unsigned shift, as the unit does it; a code
    // without a glyph takes no share of it.
    size_t length = 0;
    uint16_t sum = 0;
    // Stops at the terminator or at maxLength, whichever comes first; the drawing loop reuses
    // length so it never reads further.
    for (; length < maxLength && text[length]; length++) {
        uint8_t c = (uint8_t)text[length];
        if (c < first || c > last) continue;
        // Each glyph adds its width plus a one-pixel gap. Widths 5 and 6 give a sum of 13, so text
        // centred on x = 100 starts at 100 - 6 = 94.
        sum = (uint16_t)(sum + record[8 + 4 * (c - first) + 1] + 1);
    }
    // Any align value other than left or right centres the text.
    int32_t cx = align == alignLeft ? x : align == alignRight ? x - sum : x - (sum >> 1);
    textStartX = (int16_t)cx;

    for (size_t i = 0; i < length; i++) {
        uint8_t c = (uint8_t)text[i];
        if (c < first || c > last) continue;
        const uint8_t* entry = record + 8 + 4 * (c - first);
        const uint8_t width = entry[1];
        // Glyphs wholly off the screen cost nothing but their advance.
        if (cx < screenWidth && cx + width > 0) {
            // The offset is counted from the start of the record: entry[0] is its high byte,
            // entry[3] the middle byte and entry[2] the low byte.
            const uint8_t* glyph = record + ((uint32_t)entry[0] << 16 | (uint32_t)entry[3] << 8 | entry[2]);
            // Rows are padded to whole bytes, so a glyph 10 pixels wide takes 2 bytes per row.
            const int bytesPerRow = (width + 7) / 8;
            for (int r = 0; r < height; r++)
                for (int b = 0; b < bytesPerRow; b++) {
                    uint8_t bits = glyph[r * bytesPerRow + b];
                    // Bit 7 is the leftmost pixel of each byte; the loop ends early once the
                    // remaining bits are all zero.
                    for (int bit = 0; bits && bit < 8; bit++, bits = (uint8_t)(bits << 1))
                        if (bits & 0x80) plot(cx + 8 * b + bit, y + r, colour, window);
                }
        }
        cx += width + 1;
    }
    // In the example above, textEndX is 94 + 13 = 107, which is past the last glyph's gap.
    textEndX = (int16_t)cx;
}

// One column font: cells start at code 32; each cell holds columns columns of bytesPerColumn
// bytes, and bit 0 of each byte is the top row.
struct ColumnFont {
    const uint8_t* cells;
    uint8_t last;            // last character code; the first is 32
    uint8_t stride;          // bytes per cell
    uint8_t columns;         // columns drawn, which is also the advance
    uint8_t bytesPerColumn;  // 8 rows each
};

const ColumnFont* columnFont(uint8_t size) {
    // Sizes 10, 20 and 30 cover codes 32..57 and size 12 covers codes 32..90. Only size 12 has
    // padding in its cells: its stride is 32 bytes against 10 columns of 2 bytes.
    static const ColumnFont fonts[4] = {
        {columnFont10, 57, 16, 8, 2},
        {columnFont12, 90, 32, 10, 2},
        {columnFont20, 57, 48, 16, 3},
        {columnFont30, 57, 92, 23, 4},
    };
    switch (size) {
    case 10: return &fonts[0];
    case 12: return &fonts[1];
    case 20: return &fonts[2];
    case 30: return &fonts[3];
    default: return nullptr;
    }
}

void columnText(int16_t x, int16_t y, const char* text, uint8_t size, uint8_t colour,
                const Window& window) {
    const ColumnFont* font = columnFont(size);
    if (!font) return;
    static constexpr uint8_t masks[8] = {1, 2, 4, 8, 16, 32, 64, 128};
    int32_t cx = x;
    for (const char* p = text; *p; p++) {
        uint8_t c = (uint8_t)*p;
        // Once cx reaches the right edge, every later character only advances the position.
        if (c < 32 || c > font->last || cx >= screenWidth) {  // nothing to draw: one cell on
            cx += font->columns;
            continue;
        }
        const uint8_t* column = font->cells + (c - 32) * font->stride;
        for (int k = 0; k < font->columns; k++, cx++, column += font->bytesPerColumn) {
            // cx still advances for columns outside the window, so clipping never moves the text.
            if (cx < window.xMin || cx > window.xMax) continue;
            for (int j = 0; j < font->bytesPerColumn; j++)
                for (int b = 0; b < 8; b++)
                    if (column[j] & masks[b]) plot(cx, y + 8 * j + b, colour, window);
        }
    }
}

}  // namespace

const uint8_t* fontRecord(uint8_t font) {
    switch (font) {
    case 9: return fontRecord9;
    case 10: return fontRecord10;
    case 12: return fontRecord12;
    case 16: return fontRecord16;
    case 20: return fontRecord20;
    // Any other font number falls back to font 8.
    default: return fontRecord8;
    }
}

void drawText(int16_t x, int16_t y, const char* text, uint8_t font, uint8_t align, uint8_t colour) {
    proportionalText(x, y, text, unbounded, font, align, colour, noWindow);
}

void drawTextField(int16_t x, int16_t y, const char* text, size_t fieldSize, uint8_t font,
                   uint8_t align, uint8_t colour) {
    proportionalText(x, y, text, fieldSize, font, align, colour, noWindow);
}

void drawTextInColumns(int16_t x, int16_t y, const char* text, size_t fieldSize, uint8_t font, uint8_t align,
                       uint8_t colour, int16_t xMin, int16_t xMax) {
    proportionalText(x, y, text, fieldSize, font, align, colour, Window{xMin, xMax, INT32_MIN, INT32_MAX});
}

void drawColumnText(int16_t x, int16_t y, const char* text, uint8_t size, uint8_t colour) {
    columnText(x, y, text, size, colour, noWindow);
}

void drawColumnTextClipped(int16_t x, int16_t y, const char* text, uint8_t size, uint8_t colour,
                           int16_t xMin, int16_t xMax, int16_t yMin, int16_t yMax) {
    // Only sizes 20 and 30 use the window; 10 and 12 draw through noWindow whatever limits are
    // passed.
    if (size == 20 || size == 30)
        columnText(x, y, text, size, colour, Window{xMin, xMax, yMin, yMax});
    else
        columnText(x, y, text, size, colour, noWindow);
}

void drawRollerDigitsTall(int16_t x, int16_t y, const char* text) {
    // The whole screen width is allowed, but only rows 102..170 are drawn.
    drawColumnTextClipped(x, y, text, 20, colourWhite, 0, 479, 102, 170);
}

void drawRollerDigitsLarge(int16_t x, int16_t y, const char* text) {
    drawColumnTextClipped(x, y, text, 30, colourWhite, 0, 479, 120, 152);
}

void drawScaleLabelClipped(int16_t x, int16_t y, const char* text, uint8_t colour, int16_t yMin,
                           int16_t yMax) {
    columnText(x, y, text, 12, colour, Window{INT32_MIN, INT32_MAX, yMin, yMax});
}

void drawTapeLabel(int16_t x, int16_t y, const char* text, int16_t rightLimit) {
    // The window applies only to drawn pixels; textStartX and textEndX still reflect the full
    // text.
    proportionalText(x, y, text, unbounded, 9, alignCentre, colourWhite,
                     Window{70, rightLimit - 20, INT32_MIN, INT32_MAX});
}
