// The fuel readouts every engine and flight screen shares: the units of the fuel figures and the
// fuel left at the active waypoint.
#pragma once
#include <cstdint>

// "sm", "nm" or "km" by the fuel unit; "L" or "G".
const char* fuelDistanceUnitLabel();
const char* fuelVolumeUnitLabel();

// The fuel at the waypoint: "WPT: " and the value on the engine layout, "Fuel Wpt:" with the
// value at x + 115 elsewhere; flashing red when negative; the volume unit after it.
void drawFuelAtWaypoint(int16_t x, int16_t y);
