// OAT SETUP: the outside air temperature readout's unit, display range, alarms and the OAT
// calibration offset.
#pragma once
#include "ui/kit/setup_toolkit.h"

extern const SetupPage oatSetup;
void oatSetupPage();
// EFIS setup menu cell 4.
void openOatSetup();
