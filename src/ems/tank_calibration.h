// TANK 1 CALIBRATE and TANK 2 CALIBRATE: the six sender readings of a tank (empty, each fifth,
// full), captured from the live reading or typed in, edited in place and checked for one slope
// before the page may be left.
#pragma once
#include <cstdint>

#include "ui/kit/setup_toolkit.h"

enum : uint8_t { calibrateBySender = 0, calibrateManually = 1 };

extern uint8_t tankCalibrationMode;  // calibrateBySender (capture) or calibrateManually (type)

extern const SetupPage tank1CalibrationEntry;  // the catalogue's entries
extern const SetupPage tank2CalibrationEntry;
void tank1CalibrationPage();
void tank2CalibrationPage();
// CALIBRATE TANK of tank 1 or 2 (any other number is tank 2): SENDER mode, MODE highlighted.
void openTankCalibration(uint8_t tank);
// true when six readings all rise (first <= last) or all fall, strictly, pair by pair.
bool tankCalibrationSlopeOk(const int16_t* readings);
// Leaving a calibration page by EXIT (exit true) or BACK: a table of one slope is saved and the
// page left; any other goes to SLOPE ERROR, which returns to the page with the values as they are.
void checkTankCalibration(uint8_t tank, bool exit);
