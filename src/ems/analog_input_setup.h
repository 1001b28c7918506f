// The analog input page: one page for the four analog input slots (OIL TEMPERATURE SETUP, OIL
// PRESSURE SETUP, ANALOG AUX 1 or COOLANT TEMP, ANALOG AUX 2), showing the rows of the slot's mode.
#pragma once
#include <cstdint>

#include "ui/kit/setup_toolkit.h"

extern SetupPage analogInputSetup;  // its title and multiplier follow the slot and its mode
void analogInputPage();
// EMS setup menu cells 6..9: the slot (cell - 6) and its channels, then the page.
void openAnalogInputSetup(uint8_t slot);
// The page on the slot analogSlot holds (a script sets analogSlot first: "open analogInputPage").
void openAnalogInputPage();
// The pages of the analog inputs composed of their row groups (done once, before any is used).
void composeAnalogSetupPages();
