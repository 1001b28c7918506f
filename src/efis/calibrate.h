// CALIBRATE: the static and pitot pressure sensors' calibration points, the G-force calibration
// and the calibration date; opened through a warning.
#pragma once
#include "ui/kit/setup_toolkit.h"

extern const SetupPage calibrateSetup;
extern const SetupPage calibrateWarningEntry;
void calibrateWarningPage();
void calibrateSetupPage();
// Main menu cell 17: the warning, BACK highlighted.
void openCalibrate();
// PROCEED on the warning.
void openCalibrateSetup();
// Key 4 (COPY): the live static pressure into the highlighted static row, the live pitot
// pressure into the highlighted pitot row.
void copyLivePressure();

constexpr uint8_t calibrateRowGForce = 8;  // "CALIBRATE G-FORCE"
