// AIRCRAFT ID: the eight characters of the call sign a Mode S transponder sends.
#pragma once
#include <cstdint>

#include "ui/kit/setup_toolkit.h"

extern const SetupPage callSignEntry;
void callSignPage();
// TRANSPONDER SETUP row 2: the page at the first character.
void openCallSignEntry();
// The next (+1) or previous (-1) character of the ring A..Z, space, 0..9; a character outside it
// becomes "A" going forward and "9" going back.
char stepCallSignCharacter(char c, int32_t direction);
