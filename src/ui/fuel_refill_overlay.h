// FUEL REFILL: the contents of a calculated tank entered with the knob in three digits (tenths of
// a gallon, or litres), or FULL; tank 1 leads on to tank 2 when that is calculated too.
#pragma once
#include <cstdint>

constexpr uint8_t refillDigits = 3;
constexpr int32_t refillTop = 999;  // the three digits' largest value

// The FUEL REFILL item: the first calculated tank's window.
void openFuelRefill();
// Opens the window of tank 1 or 2 with its present contents in the digits, the first highlighted.
void openTankRefill(uint8_t tank);
void fuelRefillTank1Overlay();
void fuelRefillTank2Overlay();
