// DATA RECORDING SETUP: whether flight data are recorded during a flight.
#pragma once
#include "ui/kit/setup_toolkit.h"

extern const SetupPage dataRecordingSetup;
void dataRecordingPage();
// Main menu cell 11: row 0 highlighted, no edit mode, multiplier 1.
void openDataRecordingSetup();
