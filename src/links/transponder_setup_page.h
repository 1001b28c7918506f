// TRANSPONDER SETUP: the transponder model and port, and the codes a Mode S transponder needs.
#pragma once
#include <cstdint>

#include "ui/kit/setup_toolkit.h"

extern const SetupPage transponderSetup;
void transponderSetupPage();
// Main-menu cell 14.
void openTransponderSetup();
// The page with table row `row` highlighted (where an entry page returns to).
void openTransponderSetupAt(uint8_t row);
// Leaving the page: a transponder on COM1 or COM2 takes its port from the other functions.
void freeTransponderPort();
// The type row's knob: 7 (+1) and 8 (-1) through 0, 1, 2; type 3 is never reached.
uint8_t stepTransponderType(uint8_t type, int32_t direction);

enum : uint8_t {
    transponderRowType,
    transponderRowVfrSquawk,
    transponderRowCallSign,
    transponderRowIcaoId,
    transponderRowSpeed,
    transponderRowCategory,
    transponderRowLength,
    transponderRowWidth,
};
