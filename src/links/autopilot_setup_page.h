// AUTOPILOT SETUP: which servos are installed, and the way to their control setup pages.
#pragma once
#include "ui/kit/setup_toolkit.h"

enum : uint8_t { autopilotRowBankControl = 2, autopilotRowPitchControl = 3 };

extern const SetupPage autopilotSetup;
void autopilotSetupPage();
// Main menu cell 15.
void openAutopilotSetup();
