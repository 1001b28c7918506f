/*
 * Unit conversion, rounding and range-holding helpers, in integer and float arithmetic.
 */
#include "records/numeric.h"

#include <cmath>

// Integer division truncates toward zero: 25 gives 450 / 10 + 32 = 77, and -1 gives -18 / 10 = -1,
// then 31.
int16_t celsiusToFahrenheit(int16_t celsius) { return (int16_t)(celsius * 18 / 10 + 32); }

int32_t celsiusToFahrenheitWide(int32_t celsius) { return saturateInt32((int64_t)celsius * 18 / 10 + 32); }

int32_t roundTenth(int32_t x) {
    float tenth = (float)x * 0.1f;
    // Rounds half away from zero: 25 gives 2.5 + 0.5 = 3, and -25 gives -3.
    return (int32_t)(tenth >= 0.0f ? tenth + 0.5f : tenth - 0.5f);
}

int16_t saturateInt16(int64_t x) { return (int16_t)(x < INT16_MIN ? INT16_MIN : x > INT16_MAX ? INT16_MAX : x); }

uint16_t saturateUint16(int64_t x) { return (uint16_t)(x < 0 ? 0 : x > UINT16_MAX ? UINT16_MAX : x); }

// The low end is -INT32_MAX rather than INT32_MIN, the same symmetric range truncateToInt32 uses.
int32_t saturateInt32(int64_t x) { return (int32_t)(x < -INT32_MAX ? -INT32_MAX : x > INT32_MAX ? INT32_MAX : x); }

int32_t truncateToInt32(float x) {
    if (std::isnan(x)) return 0;
    // 2^31 is the first float past the range; every float below it converts exactly.
    if (x >= 2147483648.0f) return INT32_MAX;
    if (x <= -2147483648.0f) return -INT32_MAX;
    return (int32_t)x;
}
