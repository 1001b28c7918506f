// SLIP SETUP: the slip/skid ball, its zero and its sensitivity.
#pragma once
#include "ui/kit/setup_toolkit.h"

extern const SetupPage slipSetup;
void slipSetupPage();
// Main menu cell 8.
void openSlipSetup();
// A push on SLIP/SKID ZERO: the present slip value becomes the zero.
void zeroSlip();
