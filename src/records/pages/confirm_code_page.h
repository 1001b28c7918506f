// CONFIRM NEW CODE: the new code again; only a match replaces the code.
#pragma once
#include "ui/kit/setup_toolkit.h"

extern const SetupPage confirmCodeEntry;
void confirmCodePage();
// The digits 0000 and the page on its first digit.
void openConfirmCode();
