// Numeric helpers every processing floor shares: air data, engine and navigation.
#pragma once
#include <cstdint>

// c x 18 / 10 + 32 in integer arithmetic.
int16_t celsiusToFahrenheit(int16_t celsius);
// x / 10 rounded half away from zero.
int32_t roundTenth(int32_t x);
