// The GPS status page, layout 8 of the main screen: the GPS information as text on the left, the
// sky view of the satellites at the top right and their signal bars below it.
#pragma once
#include <cstddef>
#include <cstdint>

#include "nav/gps_state.h"

constexpr int32_t gpsInfoRows = 12;       // STATUS .. MAG VAR
constexpr size_t gpsInfoTextSize = 40;    // the longest value and its terminator

extern uint8_t internalGpsOk;  // health of the internal receiver, 1 OK; the simulator has none
// The value of each info row as the last frame drew it (STATUS first, MAG VAR last).
extern char gpsInfoText[gpsInfoRows][gpsInfoTextSize];

void drawGpsPage();
void drawGpsInfo();
void drawSkyView();
void drawSignalBars();

// The course over ground: "%d°T" or "%d°M" by HEADING MODE, "---°T" / "---°M" without a position.
void formatCourse(char* out, size_t size);
// A time of day in hours as "hh:mm"; "--:--" for one that is not a number (no sunrise that day).
void formatSunTime(float hours, char out[6]);
// "JAN" .. "DEC" ("OCT " with its trailing space); "???" for a month outside 1..12.
const char* monthName(uint8_t month);
// Where the sky view writes a satellite's PRN (the centre of its text); false when it is not
// drawn (an elevation above 90, or a place outside the view).
bool skyPosition(uint16_t azimuth, uint8_t elevation, int16_t& x, int16_t& y);
// A PRN as the page writes it: plain for GPS, with its constellation's letter otherwise ("R67").
void formatPrn(const SatelliteInfo& satellite, char out[8]);
