/*
 * Keeps the shared editDigits store and the routines that fill it from a number, read it back,
 * step a digit by key, and draw the digits with the selectedRow digit in red. The editDigits forms
 * cut count to editDigitCount before touching the array. digitEntryKeyOn and drawDigitsOf work on
 * a caller's array and take count as given.
 */
#include "ui/kit/digit_entry.h"

#include "gfx/palette.h"
#include "gfx/text.h"
#include "ui/kit/page.h"

uint8_t editDigits[editDigitCount];

static uint8_t countBounded(uint8_t count) { return count < editDigitCount ? count : editDigitCount; }
static uint8_t digitShown(uint8_t digit) { return digit > 9 ? 9 : digit; }

void splitEditDigits(uint32_t value, uint8_t count) {
    count = countBounded(count);
    uint32_t limit = 1;
    for (uint8_t i = 0; i < count; i++) limit *= 10;
    // With count 3 the limit is 1000, so 1234 becomes 999.
    if (value > limit - 1) value = limit - 1;
    // The digits are filled from the least significant end.
    for (int32_t i = count - 1; i >= 0; i--) {
        editDigits[i] = (uint8_t)(value % 10);
        value /= 10;
    }
}

uint32_t joinEditDigits(uint8_t count) {
    count = countBounded(count);
    uint32_t value = 0;
    // The digits 0, 4 and 7 give 47.
    for (uint8_t i = 0; i < count; i++) value = value * 10 + digitShown(editDigits[i]);
    return value;
}

void clearEditDigits() {
    for (uint8_t& digit : editDigits) digit = 0;
}

uint8_t digitEntryKey(uint8_t key, uint8_t count, const uint8_t* tops) {
    return digitEntryKeyOn(editDigits, key, countBounded(count), tops);
}

uint8_t digitEntryKeyOn(uint8_t* digits, uint8_t key, uint8_t count, const uint8_t* tops) {
    switch (key) {
    case 6:
        // On the last digit selectedRow is left alone, and the caller decides what follows.
        if (selectedRow + 1 >= count) return digitKeyPastLast;
        selectedRow++;
        return digitKeyNext;
    case 7:
    case 8: {
        // A page reached with a highlight left over from a longer list has no digit there.
        if (selectedRow >= count) return digitKeyNone;
        uint8_t top = tops ? tops[selectedRow] : 9;
        uint8_t& digit = digits[selectedRow];
        // A digit above its top is first brought down to the top and then stepped. With top 5, key
        // 7 on 5 gives 0, and key 8 on 0 gives 5.
        if (digit > top) digit = top;
        if (key == 7) digit = digit >= top ? 0 : (uint8_t)(digit + 1);
        else digit = digit == 0 ? top : (uint8_t)(digit - 1);
        return digitKeyStepped;
    }
    default: return digitKeyNone;
    }
}

void drawEditDigits(const int16_t* x, uint8_t count, int16_t y, uint8_t font, uint8_t align) {
    drawDigitsOf(editDigits, x, countBounded(count), y, font, align);
}

void drawDigitsOf(const uint8_t* digits, const int16_t* x, uint8_t count, int16_t y, uint8_t font, uint8_t align) {
    for (uint8_t i = 0; i < count; i++) {
        const char text[2] = {(char)('0' + digitShown(digits[i])), 0};
        drawText(x[i], y, text, font, align, i == selectedRow ? colourRed : colourWhite);
    }
}
