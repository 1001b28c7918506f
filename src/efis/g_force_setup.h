// G-FORCE SETUP: the G readout, its alarm limits, the cycle thresholds and the G meter's scale.
#pragma once
#include "ui/kit/setup_toolkit.h"

extern const SetupPage gForceSetup;
void gForceSetupPage();
// Main menu cell 9.
void openGForceSetup();
