// INFORMATION: model, firmware version, serial number, registration and calibration date. Ten
// presses of key 3 in a row open the serial-number entry.
#pragma once
#include <cstdint>

#include "ui/kit/setup_toolkit.h"

constexpr uint8_t serialEntryPresses = 10;  // key 3 presses in a row that open the serial-number entry
extern uint8_t informationKeyCount;         // key 3 presses in a row so far; any other key clears it

extern const SetupPage informationEntry;
void informationPage();
// From MISCELLANEOUS SETUP row 4, with the key count cleared.
void openInformation();
