// The G-force calibration, opened from CALIBRATE: a list of the calibration steps with the
// values they set, and the step page that takes a step while the unit is in position.
#pragma once
#include <cstdint>

#include "ui/kit/setup_toolkit.h"

extern uint8_t gCalStep;       // the steps asked for: 0..3 one step, 4 all in turn
extern uint8_t gCalShownStep;  // the step the step page shows, 0..3

extern const SetupPage gForceCalibrationList;
extern const SetupPage gForceStepEntry;
void gForceCalibrationPage();
void gForceStepPage();
// CALIBRATE row 8.
void openGForceCalibration();
// A push on list row 0 (all steps) or rows 1..4 (one step).
void startGCalibration(uint8_t row);
// The unit stands as the step needs it, by the raw readings, and the step would give a positive
// scale (an axis whose 1g reading is not above its 0g reading cannot be calibrated).
bool gCalInPosition(uint8_t step);
