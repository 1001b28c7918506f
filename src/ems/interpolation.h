// The two conversions every sender of the unit goes through: a straight line through two points,
// and a calibration curve of up to 21 points.
#pragma once
#include <cstdint>

#include "records/records.h"

// y on the line through (x1, y1) and (x2, y2) at x, rounded half away from zero; computed in
// single precision as the unit does (the tenths truncated, then rounded). Two points on the same
// x give y1; a result that is not a number gives 0; results stay within +-214748365.
int32_t interpolateRounded(float x1, float y1, float x2, float y2, int32_t x);

// The value of a calibration table at an ADC reading: the segment of the two points around the
// reading, or the end segment beyond either end (extrapolated, not clamped). The table may rise
// or fall with the reading. Values are signed 16-bit words, readings unsigned. A point count
// above 21 reads as 21; one point gives its value, none gives 0.
int32_t lookupCurve(const CalibrationTable& table, int32_t reading);

// One point of a built-in curve, and a table made from a list of them at compile time.
struct CurvePoint {
    int16_t value;
    uint16_t reading;
};
template <int N>
constexpr CalibrationTable makeCurve(const CurvePoint (&points)[N]) {
    static_assert(N >= 1 && N <= calibrationPointSlots, "a calibration table holds 1 to 21 points");
    CalibrationTable table{};
    table.pointCount = (uint8_t)N;
    for (int k = 0; k < N; k++) {
        table.points[2 * k] = (uint16_t)points[k].value;
        table.points[2 * k + 1] = points[k].reading;
    }
    return table;
}
