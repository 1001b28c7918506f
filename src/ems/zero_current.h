// The two ZERO CURRENT SENSOR confirmations: a slot's current input, and the main current shunt.
#pragma once
#include "ui/kit/setup_toolkit.h"

extern const SetupPage zeroCurrentEntry;
extern const SetupPage zeroMainCurrentEntry;
void zeroCurrentPage();
void zeroMainCurrentPage();
// ZERO CURRENT SENSOR of the analog input page (slot analogSlot) and of CURRENT SETUP.
void openZeroCurrent();
void openZeroMainCurrent();
// YES: the present reading becomes the zero: a slot's entry holds the plain reading, the main
// current's (entry 4) the reading times 16, as the current channels read them.
void zeroSlotCurrent();
void zeroMainCurrent();
