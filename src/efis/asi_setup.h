// ASI SETUP: the airspeed unit, filter, tape span, the V-speeds and their alarms, the airspeed
// calibration; and ZERO ASI, which captures the pitot sensor's zero.
#pragma once
#include "ui/kit/setup_toolkit.h"

extern const SetupPage asiSetup;
extern const SetupPage zeroAsiEntry;
void asiSetupPage();
void zeroAsiPage();
// EFIS setup menu cell 1.
void openAsiSetup();
// ASI SETUP row 0.
void openZeroAsi();
// ZERO ASI's YES: the pitot minus the static pressure (0.01 mb) becomes asiZero.
void zeroAsiSensor();
