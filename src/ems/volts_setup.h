// VOLTS SETUP: the bus volts readout's display range, alarm and caution limits, label and the
// volts calibration factor.
#pragma once
#include "ui/kit/setup_toolkit.h"

extern const SetupPage voltsSetup;
void voltsSetupPage();
// EFIS setup menu cell 3.
void openVoltsSetup();
