// HOBBS TIME: the Hobbs meter set digit by digit, hours and tenths.
#pragma once
#include "ui/kit/setup_toolkit.h"

extern const SetupPage hobbsTimeEntry;
void hobbsTimePage();
// The page with the present Hobbs time in its digits.
void openHobbsTime();
// SET HOBBS TIME: ENTER HOBBS CODE while a code is set, else HOBBS TIME at once.
void openSetHobbsTime();
