// IDENTIFY SERVO: the warning that the servo must be alone on the bus, then CANCEL or YES; YES
// asks the bus which servos answer and ends on COMMUNICATION ERROR when this one does not.
#pragma once
#include <cstdint>

#include "ui/kit/setup_toolkit.h"

extern const SetupPage identifyServoEntry;
void identifyServoPage();
// Opens the page for a servo (servoBank, servoPitch) with CANCEL highlighted.
void openIdentifyServo(uint8_t servo);
