// The ROTAX 912iS ECU fault list, layout 7: fifteen faults a page, the knob turning the pages.
#pragma once
#include <cstdint>

void drawEcuFaultsPage();

// The name of a fault bit: word 0..3 (lane A word 1, lane B word 1, lane A word 2, lane B word 2),
// bit 0..31; "RESERVED" for bits without one.
const char* ecuFaultName(uint8_t word, uint8_t bit);
