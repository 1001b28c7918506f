// The octal code entries of TRANSPONDER SETUP (the VFR squawk and the ICAO address): the stored
// code split into its digits, the knob on the red digit, a push to the next, the code stored on
// leaving. Both pages share this runner and its digit store.
#pragma once
#include <cstdint>

#include "ui/kit/page.h"

constexpr uint8_t codeDigitsMax = 8;             // the ICAO address; the squawk has 4
extern uint8_t codeDigits[codeDigitsMax];        // the digits being entered, most significant first

// Digit k (0 most significant) of the low count decimal digits of a stored code, taken as at
// most 7, so that a code stored back is always octal; 0 for k past count.
uint8_t codeDigit(uint32_t code, uint8_t count, uint8_t k);
// The first count digits of codeDigits as the decimal number they spell (each at most 7).
uint32_t joinCodeDigits(uint8_t count);

struct CodeEntry {
    const char* subtitle;       // "ENTER VFR SQUAWK"
    const char* line2;          // "TO ENTER THE VFR SQUAWK CODE"
    uint8_t count;              // digits, at most codeDigitsMax
    int16_t firstX;             // centre of the first digit; the others follow every 20 pixels
    uint8_t setupRow;           // the TRANSPONDER SETUP row highlighted on return
    void (*store)();            // writes the digits into the setting
};

// Splits the code into codeDigits and opens the page at digit 0.
void openCodeEntry(PageHandler page, uint32_t code, uint8_t count);
// One frame of an entry page.
void runCodeEntry(const CodeEntry& entry);
