// The box the quick menu's windows ask for the knob in: "USE THE ROTARY", "CONTROL TO ADJUST" and
// what is adjusted, over the digits the window draws at row 150.
#pragma once
#include <cstdint>

constexpr int16_t adjustDigitRow = 150;  // the digits' row, font 16

// The adjust box x 150..330, y 80..190, its third line naming the value ("THE TIMER").
void drawAdjustBox(const char* what);
// The wider box of the refill windows, x 125..355, asking for the level of tank 1 or 2.
void drawRefillBox(uint8_t tank);
