// ALTITUDE SETUP: altitude and pressure units, the density altitude, the altitude calibration
// and the altitude encoder output with its test.
#pragma once
#include "ui/kit/setup_toolkit.h"

extern const SetupPage altitudeSetup;
void altitudeSetupPage();
// EFIS setup menu cell 0.
void openAltitudeSetup();
// Leaving the page, by EXIT or BACK here or from the encoder test: the encoder's port is freed
// of the other functions and the calibration saved.
void leaveAltitudeSetup();

constexpr uint8_t altitudeRowEncoderTest = 7;  // "TEST ALTITUDE ENCODER"
