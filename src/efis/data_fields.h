// The small readouts over the EFIS attitude picture: G, OAT, volts and the autopilot annunciation
// (the GPS fix status is nav/gps_fix_status.h).
#pragma once
#include <cstddef>
#include <cstdint>

// "%+.1f" of the G force right-aligned at (x, 210), "G" after it.
void drawGReadout(int16_t x);
// The OAT left-aligned at (x, y), flashing red beyond its alarm limits, the unit after it.
void drawOatField(int16_t x, int16_t y);
// The bus voltage at (x, y) with its alarm and caution boxes, "V" after it.
void drawVoltsField(int16_t x, int16_t y);
// "AP" in red at (102, 44).
void drawApAnnunciator();

