// ENTER ICAO ID: the eight octal digits of the aircraft's 24-bit ICAO address.
#pragma once
#include "ui/kit/setup_toolkit.h"

extern const SetupPage icaoIdEntry;
void icaoIdPage();
// TRANSPONDER SETUP row 3: the page with icaoId split into its digits.
void openIcaoIdEntry();
