// HORIZON SETUP: what the attitude picture shows, its source, and the pitch and bank zero.
#pragma once
#include "ui/kit/setup_toolkit.h"

extern const SetupPage horizonSetup;
void horizonSetupPage();
// Main menu cell 6.
void openHorizonSetup();
// Pushes on PITCH ZERO and BANK ZERO: with the sensor within 10 degrees of level, the zero
// becomes the sensor's angle, or 0 when it was set; beyond, ANGLE ERROR.
void zeroPitch();
void zeroBank();
