// EGT SETUP and CHT SETUP, one page body over the two thermocouple groups: channel count, the
// shared engine temperature unit, display range, high alarm and caution, probe type and the
// scan mode of the bar display.
#pragma once
#include "ui/kit/setup_toolkit.h"

extern const SetupPage egtSetup;
extern const SetupPage chtSetup;
void egtSetupPage();
void chtSetupPage();
// EMS setup menu cells 2 and 3.
void openEgtSetup();
void openChtSetup();
