// FUEL TOTALS: the fuel used since the last reset, by flow sender or combined as the fuel
// arrangement has them, and RESET. It closes by itself when left alone.
#pragma once
#include <cstdint>

void fuelTotalsOverlay();
// Which lines the window shows for the present arrangement and flow flags: bit 0 the first,
// bit 1 the second.
uint8_t fuelTotalsLines();
