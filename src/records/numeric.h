// Numeric helpers every processing floor shares: air data, engine and navigation.
#pragma once
#include <cstdint>

// c x 18 / 10 + 32 in integer arithmetic.
int16_t celsiusToFahrenheit(int16_t celsius);
// The same for values that may not fit 16 bits (a sender curve extrapolated far off its end).
int32_t celsiusToFahrenheitWide(int32_t celsius);
// x / 10 rounded half away from zero.
int32_t roundTenth(int32_t x);

// A wide result stored into a narrow field: held at the field's ends rather than wrapped.
int16_t saturateInt16(int64_t x);
uint16_t saturateUint16(int64_t x);
int32_t saturateInt32(int64_t x);
// A float truncated toward zero into 32 bits: NaN gives 0, values beyond the range its ends
// (+-2147483647), where a plain conversion would be undefined.
int32_t truncateToInt32(float x);
