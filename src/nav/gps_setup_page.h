// GPS SETUP: the position format, the EFIS CDI and its scale, the GPS source and the serial ports
// and rates of the GPS input and the NMEA output. Leaving it keeps the two COM ports free of
// double use.
#pragma once
#include "ui/kit/setup_toolkit.h"

extern const SetupPage gpsSetup;
void gpsSetupPage();
// Main-menu cell 7.
void openGpsSetup();
// EXIT and BACK: the NMEA output's port, then the external GPS's, is freed of the other functions
// (so an NMEA output and a GPS on one port leave the GPS INTERNAL).
void resolveGpsPorts();

constexpr uint8_t gpsSetupMenuCell = 7;  // the main-menu cell that opens it, where BACK returns
