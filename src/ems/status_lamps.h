// The two ECU status lamps of the UL POWER header.
#pragma once
#include <cstdint>

extern uint8_t statusLampState;  // lamp bits from the ECU link: 4 upper green, 8 lower green, 12 both

// Two round lamps at x = 460, tops on rows 2 and 15: green when their bit is set, else red.
void drawStatusLamps();
