// COMPASS SETUP: the compass source, tape and filter, the heading mode with the magnetic
// variation, and starting or ending the in-flight compass calibration.
#pragma once
#include <cstdint>

#include "ui/kit/setup_toolkit.h"

extern const SetupPage compassSetup;
void compassSetupPage();
// Main menu cell 5.
void openCompassSetup();
// MENU of a quick menu while the in-flight calibration runs: the page on its calibration row.
void openCompassSetupOnCalibration();
// A push on the calibration row: starts the calibration and shows the main screen, or ends it
// with DONE; COMMUNICATION ERROR while a bus command is pending.
void compassCalibrationRow();

constexpr uint8_t compassRowCalibration = 2;  // START / END IN-FLIGHT CALIBRATION
