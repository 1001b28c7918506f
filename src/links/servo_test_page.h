// SERVO TEST&CHECKS: drives the selected servo to either limit, the centre or a half way point,
// on the ground only; leaving the page releases the servos.
#pragma once
#include <cstdint>

#include "ui/kit/setup_toolkit.h"

extern const SetupPage servoTestEntry;
void servoTestPage();
// Opens the page for a servo (servoBank, servoPitch) with its first row highlighted.
void openServoTest(uint8_t servo);
// The position row `row` (0..4) commands from the first limit (left, down) and the second
// (right, up); limits are taken on the circle of servo counts.
uint16_t servoTestPosition(uint8_t row, uint16_t first, uint16_t second);
