// AIRFRAME TIMER: the airframe inspection timer's hours, set digit by digit.
#pragma once
#include "ui/kit/setup_toolkit.h"

extern const SetupPage airframeTimerEntry;
void airframeTimerPage();
// The page with the timer's hours (up to 999) in its digits.
void openAirframeTimer();
