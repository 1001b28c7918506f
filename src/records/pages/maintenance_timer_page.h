// MAINTENANCE TIMER: the hours left until the next service, set digit by digit.
#pragma once
#include "ui/kit/setup_toolkit.h"

extern const SetupPage maintenanceTimerEntry;
void maintenanceTimerPage();
// The page with the hours left (up to 999) in its digits.
void openMaintenanceTimer();
