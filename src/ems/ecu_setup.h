// ECU SETUP: the engine ECU the unit reads (none, a ROTAX 912iS through TELM or direct, a UL
// POWER on a serial port) and its options.
#pragma once
#include "ui/kit/setup_toolkit.h"

extern const SetupPage ecuSetup;
void ecuSetupPage();
// EMS setup menu cell 11.
void openEcuSetup();
// Leaving the page: a UL POWER ECU takes its RS-232 port from every other function set to it.
void claimEcuPort();
