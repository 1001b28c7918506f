// The altitude encoder output: the altitude the ALTITUDE ENCODER TEST page sends instead of the
// pressure altitude while it is open.
#pragma once
#include <cstdint>

extern int32_t encoderTestAltitude;  // ft; the test page starts it at -1000
