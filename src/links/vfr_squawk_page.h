// ENTER VFR SQUAWK: the four octal digits of the code the transponder overlay's VFR key loads.
#pragma once
#include "ui/kit/setup_toolkit.h"

extern const SetupPage vfrSquawkEntry;
void vfrSquawkPage();
// TRANSPONDER SETUP row 1: the page with vfrSquawk split into its digits.
void openVfrSquawkEntry();
