// The GPS fix status that the flight and engine screens show.
#pragma once
#include <cstdint>

// "2D" or "3D" in white with a fix, "AQ" in red while the receiver acquires; font 8, left-aligned.
void drawGpsFixStatus(int16_t x, int16_t y);
