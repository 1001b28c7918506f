// SET UTC DATE & TIME: year, month, day, hour, minute and second set one field at a time.
#pragma once
#include <cstdint>

#include "ui/kit/setup_toolkit.h"

extern const SetupPage setClockEntry;
void setClockPage();
// The page on the year, with the present UTC date and time.
void openSetClock();
// Keys 7 (+1) and 8 (-1) on field 0 year .. 5 second of clockEdit, as the page steps them.
void stepClockField(uint8_t field, int32_t direction);
