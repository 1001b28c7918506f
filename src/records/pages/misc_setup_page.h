// MISCELLANEOUS SETUP: the wind display switch, the aircraft registration, saving the settings to
// the card and recalling them, and the INFORMATION page.
#pragma once
#include "ui/kit/setup_toolkit.h"

extern const SetupPage miscSetup;
void miscSetupPage();
// Main menu cell 13: row 0 highlighted, no edit mode, multiplier 1.
void openMiscSetup();
