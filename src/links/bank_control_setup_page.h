// BANK CONTROL SETUP: the bank servo's turn rate, torque, magnitude and heading control, and on
// the ground its limits from the reported position, identification and test.
#pragma once
#include "ui/kit/setup_toolkit.h"

enum : uint8_t {
    bankRowLeftLimit = 4,
    bankRowRightLimit = 5,
    bankRowIdentify = 6,
    bankRowTest = 7,
};

extern const SetupPage bankControlSetup;
void bankControlSetupPage();
// AUTOPILOT SETUP, BANK CONTROL SETUP: row 0, multiplier 1.
void openBankControlSetup();
// Back from the identify or test page with a row highlighted.
void returnToBankControlSetup(uint8_t row);
