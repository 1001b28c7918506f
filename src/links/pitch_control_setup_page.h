// PITCH CONTROL SETUP: the pitch servo's airspeed and vertical speed targets, torque, control
// speeds and magnitude, and on the ground its limits, identification and test.
#pragma once
#include "ui/kit/setup_toolkit.h"

enum : uint8_t {
    pitchRowDownLimit = 8,
    pitchRowUpLimit = 9,
    pitchRowIdentify = 10,
    pitchRowTest = 11,
};

extern const SetupPage pitchControlSetup;
void pitchControlSetupPage();
// AUTOPILOT SETUP, PITCH CONTROL SETUP: row 0, multiplier 1.
void openPitchControlSetup();
// Back from the identify or test page with a row highlighted.
void returnToPitchControlSetup(uint8_t row);
