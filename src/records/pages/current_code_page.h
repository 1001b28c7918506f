// ENTER CURRENT HOBBS CODE: the first step of CHANGE HOBBS CODE.
#pragma once
#include "ui/kit/setup_toolkit.h"

extern const SetupPage currentCodeEntry;
void currentCodePage();
// The digits 0000 and the page on its first digit.
void openCurrentCode();
