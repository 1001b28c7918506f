// ERASE FLIGHT LOG: NO or YES; YES erases the log on the card.
#pragma once
#include "ui/kit/setup_toolkit.h"

extern const SetupPage eraseFlightLogEntry;
void eraseFlightLogPage();
// From FLIGHT LOG row 2, NO highlighted.
void openEraseFlightLog();
