// FLIGHT LOG: export, view and erase the log; the pilot number and the flight detection settings.
#pragma once
#include "ui/kit/setup_toolkit.h"

extern const SetupPage flightLogSetup;
void flightLogPage();
// Main menu cell 0: the log read from the card, row 0 highlighted, no edit mode, multiplier 1.
void openFlightLog();
// FLIGHT LOG with a row highlighted and the log read again, as its pages return to it.
void backToFlightLog(uint8_t row);
