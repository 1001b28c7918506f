// ENTER SERIAL NUMBER: seven digits set with the knob, stored as calibration.serialNumber.
#pragma once
#include <cstdint>

#include "ui/kit/setup_toolkit.h"

constexpr uint8_t serialDigitCount = 7;
extern char serialDigits[serialDigitCount + 1];  // the digits being entered, "0000000"; selectedRow is the red one

extern const SetupPage serialNumberEntry;
void serialNumberPage();
// Clears the serial number and opens the entry on its first digit, as the INFORMATION page does.
void openSerialNumberEntry();
