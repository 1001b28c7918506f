// MAP SETUP: the manifold pressure display's unit, range, alarm and caution limits, filter and
// the MAP calibration offset.
#pragma once
#include "ui/kit/setup_toolkit.h"

extern const SetupPage mapSetup;
void mapSetupPage();
// EMS setup menu cell 5.
void openMapSetup();
