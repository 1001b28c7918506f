// TIMERS SETUP: the UTC date and offset, the Hobbs time behind its code, the Hobbs display, the
// maintenance and airframe timers, the engine time's minimum RPM, the EFIS flight timer and the
// clock's source.
#pragma once
#include "ui/kit/setup_toolkit.h"

extern const SetupPage timersSetup;
void timersSetupPage();
// Main menu cell 10: row 0 highlighted, no edit mode, multiplier 1.
void openTimersSetup();
