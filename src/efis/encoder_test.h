// The altitude encoder test, opened from ALTITUDE SETUP: a warning, then a page on which the
// knob sets the altitude the encoder sends.
#pragma once
#include <cstdint>

#include "ui/kit/setup_toolkit.h"

extern const SetupPage encoderWarningEntry;
extern const SetupPage encoderTestEntry;
void encoderWarningPage();
void encoderTestPage();
// ALTITUDE SETUP row 7.
void openEncoderWarning();
// A push on the warning: the test from -1000 ft.
void startEncoderTest();
// The test altitude one step up (+1) or down (-1) the cycle -1000 .. 30800 and round again; an
// altitude off the cycle goes to the nearest one in that direction.
int32_t nextEncoderTestAltitude(int32_t altitude, int32_t direction);
