// CURRENT SETUP: the main current shunt (EMS setup menu cell 10), with the current rows.
#pragma once
#include "ui/kit/setup_toolkit.h"

extern const SetupPage currentSetup;
void currentSetupPage();
// EMS setup menu cell 10: the current rows on the main current, then the page.
void openCurrentSetup();
void composeCurrentSetup();
