// TRANSPONDER: the squawk code set digit by digit (octal digits 0..7), the mode stepped, IDENT,
// the VFR code, and the code entered accepted.
#pragma once
#include <cstdint>

constexpr uint8_t squawkDigits = 4;

// The TRANSPONDER item: the squawk code's four digits (each brought into 0..7), the first highlighted.
void openTransponderOverlay();
void transponderOverlay();
// The digit k (0 the thousands) of a squawk code held as a decimal number, within 0..7.
uint8_t squawkDigit(uint16_t code, uint8_t k);
