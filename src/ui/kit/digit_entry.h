// Numbers entered one digit at a time: the digit pages of the timers and codes, and the quick
// menu's timer, transponder and refill windows. They share the digits and the highlight: the
// digit at selectedRow is the one the knob changes.
#pragma once
#include <cstdint>

constexpr uint8_t editDigitCount = 5;
extern uint8_t editDigits[editDigitCount];  // the digits being edited, most significant first

// What a key did to a digit entry.
enum : uint8_t {
    digitKeyNone,      // not a key of the entry, or nothing to act on
    digitKeyStepped,   // 7 or 8 changed the highlighted digit
    digitKeyNext,      // 6 highlighted the next digit
    digitKeyPastLast,  // 6 on the last digit: a page finishes, a window starts over at digit 0
};

// The first count digits set to the decimal digits of value, most significant first; a value
// with more digits than count is taken as all nines.
void splitEditDigits(uint32_t value, uint8_t count);
// The first count digits as a number; a digit above 9 (set from outside) counts as 9.
uint32_t joinEditDigits(uint8_t count);
// The digits 0.
void clearEditDigits();

// One key of an entry of count digits, digit i running 0..tops[i] (tops nullptr: 0..9). 7 and 8
// raise and lower the highlighted digit, wrapping at its top and 0, and only while selectedRow
// names one of the count digits; 6 highlights the next digit, and on the last (or past it)
// leaves selectedRow alone and says digitKeyPastLast. The caller clears keyCode.
uint8_t digitEntryKey(uint8_t key, uint8_t count, const uint8_t* tops = nullptr);
// The same over a store of the caller's that holds count digits (an entry longer than editDigits).
uint8_t digitEntryKeyOn(uint8_t* digits, uint8_t key, uint8_t count, const uint8_t* tops = nullptr);

// Digit i at (x[i], y) in the font and alignment given: red at selectedRow, white elsewhere. A
// digit above 9 is drawn as 9, as joinEditDigits reads it.
void drawEditDigits(const int16_t* x, uint8_t count, int16_t y, uint8_t font, uint8_t align);
// The same for a store of the caller's that holds count digits.
void drawDigitsOf(const uint8_t* digits, const int16_t* x, uint8_t count, int16_t y, uint8_t font, uint8_t align);
