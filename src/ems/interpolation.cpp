/*
 * Converts sender readings into display values. lookupCurve picks one segment of a calibration
 * table and hands its two points to interpolateRounded. interpolateRounded evaluates the straight
 * line through those points in single precision and rounds the result to a whole number.
 */
#include "ems/interpolation.h"

#include "records/numeric.h"

int32_t interpolateRounded(float x1, float y1, float x2, float y2, int32_t x) {
    float tenths;
    if (x1 == x2) {
        tenths = 10.0f * y1;  // no line through one place: the first point stands
    } else {
        float slope = (y2 - y1) / (x2 - x1);
        // The line is written as x * slope plus the intercept (y2 - x2 * slope). For example,
        // (0,0) and (10,5) at x = 3 give slope 0.5, so 1.5, which is 15 tenths.
        tenths = 10.0f * ((float)x * slope + (y2 - x2 * slope));
    }
    int64_t v = truncateToInt32(tenths);
    int64_t m = v < 0 ? -v : v;
    // Rounding works on the magnitude, so halves go away from zero. 15 tenths gives 1 + 1 = 2, and
    // -15 tenths gives -2.
    int64_t rounded = m / 10 + (m % 10 >= 5 ? 1 : 0);
    return (int32_t)(v < 0 ? -rounded : rounded);
}

// Point k of a table: its value word is signed, its reading word unsigned.
static int32_t pointValue(const CalibrationTable& t, int k) { return (int16_t)t.points[2 * k]; }
static int32_t pointReading(const CalibrationTable& t, int k) { return t.points[2 * k + 1]; }

int32_t lookupCurve(const CalibrationTable& table, int32_t reading) {
    // A count above the slot count reads as the slot count, so the loops never index past the
    // table.
    int n = table.pointCount < calibrationPointSlots ? table.pointCount : calibrationPointSlots;
    if (n == 0) return 0;
    if (n == 1) return pointValue(table, 0);

    int last = n - 2;  // the end segment, also where a reading that no segment holds falls
    int k = last;
    int32_t first = pointReading(table, 0);
    int32_t end = pointReading(table, n - 1);
    // Only the first two points decide whether the table rises or falls.
    if (first < pointReading(table, 1)) {  // rising
        if (reading < first) k = 0;
        else if (reading > end) k = last;
        else
            for (int i = 0; i <= last; i++)
                if (pointReading(table, i) <= reading && reading <= pointReading(table, i + 1)) {
                    k = i;
                    break;
                }
    } else {  // falling
        // In a falling table, a reading equal to the first point's reading takes segment 0 here
        // without entering the loop.
        if (reading >= first) k = 0;
        else if (reading <= end) k = last;
        else
            for (int i = 0; i <= last; i++)
                if (pointReading(table, i + 1) <= reading && reading <= pointReading(table, i)) {
                    k = i;
                    break;
                }
    }
    return interpolateRounded((float)pointReading(table, k), (float)pointValue(table, k),
                              (float)pointReading(table, k + 1), (float)pointValue(table, k + 1), reading);
}
