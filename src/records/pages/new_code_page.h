// ENTER NEW CODE: the code that will protect the Hobbs time (0000: none).
#pragma once
#include "ui/kit/setup_toolkit.h"

extern const SetupPage newCodeEntry;
void newCodePage();
// The digits 0000 and the page on its first digit.
void openNewCode();
