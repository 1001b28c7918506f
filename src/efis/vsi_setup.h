// VSI SETUP: the vertical-speed unit and scale, and the VSI calibration.
#pragma once
#include "ui/kit/setup_toolkit.h"

extern const SetupPage vsiSetup;
void vsiSetupPage();
// EFIS setup menu cell 2.
void openVsiSetup();
