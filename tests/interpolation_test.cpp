// The line through two points and the calibration curves every sender conversion goes through,
// on ordinary and degenerate tables.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "ems/interpolation.h"
#include "records/numeric.h"

namespace {

// A table of (value, reading) points; point slots past them stay zero.
CalibrationTable table(std::initializer_list<CurvePoint> points, int count = -1) {
    CalibrationTable t;
    std::memset(&t, 0, sizeof t);
    int k = 0;
    for (const CurvePoint& p : points) {
        t.points[2 * k] = (uint16_t)p.value;
        t.points[2 * k + 1] = p.reading;
        k++;
    }
    t.pointCount = (uint8_t)(count < 0 ? k : count);
    return t;
}

TEST(InterpolateRounded, RoundsHalfAwayFromZeroOnTheLine) {
    struct {
        float x1, y1, x2, y2;
        int32_t x, y;
    } cases[] = {
        {0, 0, 10, 100, 5, 50},
        {0, 0, 10, 100, -3, -30},            // extrapolated below
        {0, 0, 10, 100, 15, 150},            // and above
        {0, 0, 10, 1, 5, 1},                 // 0.5 rounds up
        {0, 0, 10, 1, 4, 0},                 // 0.4 down
        {0, 0, 10, 1, -5, -1},               // -0.5 away from zero
        {0, 0, 10, 1, -4, 0},
        {3406, -30, 3073, -20, 3300, -27},   // falling: -26.8
        {2048, 0, 4096, 500, 1000, -256},    // -255.9
        {406, 0, 3689, 100, 2048, 50},
    };
    for (auto& c : cases)
        EXPECT_EQ(interpolateRounded(c.x1, c.y1, c.x2, c.y2, c.x), c.y) << c.x1 << "," << c.y1 << " " << c.x2 << ","
                                                                       << c.y2 << " at " << c.x;
}

TEST(InterpolateRounded, DegeneratePointsGiveBoundedResults) {
    // Two points on the same x: the first point's value, whatever x.
    EXPECT_EQ(interpolateRounded(100, 7, 100, 9, 100), 7);
    EXPECT_EQ(interpolateRounded(100, -7, 100, 9, 5000), -7);
    // Not a number: 0.
    EXPECT_EQ(interpolateRounded(0, NAN, 10, 5, 3), 0);
    EXPECT_EQ(interpolateRounded(0, 0, 10, INFINITY, 3), 0);
    // Beyond 32 bits: held at the ends instead of an undefined conversion.
    EXPECT_EQ(interpolateRounded(0, 0, 1, 3e38f, 4095), 214748365);
    EXPECT_EQ(interpolateRounded(0, 0, 1, -3e38f, 4095), -214748365);
}

TEST(LookupCurve, RisingAndFallingTablesInterpolateAndExtrapolate) {
    // The default sender table: value 10k at reading 100k, k = 1..16.
    CalibrationTable rising = table({{10, 100}, {20, 200}, {30, 300}, {40, 400}, {50, 500}, {60, 600}, {70, 700},
                                     {80, 800}, {90, 900}, {100, 1000}, {110, 1100}, {120, 1200}, {130, 1300},
                                     {140, 1400}, {150, 1500}, {160, 1600}});
    // A user point below zero: the value word is signed, the reading word not.
    CalibrationTable falling = table({{-20, 3000}, {100, 1000}, {150, 400}});
    struct {
        const CalibrationTable* t;
        int32_t reading, value;
    } cases[] = {
        {&rising, 250, 25},  {&rising, 1600, 160}, {&rising, 50, 5},     {&rising, 2000, 200},
        {&rising, 0, 0},     {&falling, 3000, -20}, {&falling, 2000, 40}, {&falling, 3500, -50},
        {&falling, 700, 125}, {&falling, 0, 183},   {&rising, 65530, 6553},
    };
    for (auto& c : cases) EXPECT_EQ(lookupCurve(*c.t, c.reading), c.value) << c.reading;
}

TEST(LookupCurve, DegenerateTablesStayInside) {
    EXPECT_EQ(lookupCurve(table({{55, 1000}}, 0), 1000), 0);  // no points
    EXPECT_EQ(lookupCurve(table({{-5, 1000}}), 3000), -5);    // one point: its value
    // Two points on one reading: the first point's value on both sides.
    CalibrationTable flat = table({{5, 1000}, {9, 1000}});
    EXPECT_EQ(lookupCurve(flat, 1000), 5);
    EXPECT_EQ(lookupCurve(flat, 0), 5);
    EXPECT_EQ(lookupCurve(flat, 4000), 5);

    // A count beyond the 21 slots reads 21 points, never past the table.
    CalibrationTable full = table({});
    for (int k = 0; k < 21; k++) {
        full.points[2 * k] = (uint16_t)(10 * k);
        full.points[2 * k + 1] = (uint16_t)(100 * k);
    }
    for (int count : {21, 22, 200, 255}) {
        full.pointCount = (uint8_t)count;
        EXPECT_EQ(lookupCurve(full, 2500), 250) << count;
        EXPECT_EQ(lookupCurve(full, 1950), 195) << count;
    }
}

TEST(Numeric, WideValuesSaturateIntoNarrowFields) {
    EXPECT_EQ(saturateInt16(40000), 32767);
    EXPECT_EQ(saturateInt16(-40000), -32768);
    EXPECT_EQ(saturateInt16(-99), -99);
    EXPECT_EQ(saturateUint16(-1), 0);
    EXPECT_EQ(saturateUint16(70000), 65535);
    EXPECT_EQ(truncateToInt32(NAN), 0);
    EXPECT_EQ(truncateToInt32(-2.9f), -2);
    EXPECT_EQ(truncateToInt32(3e9f), 2147483647);
    EXPECT_EQ(truncateToInt32(-3e9f), -2147483647);
    EXPECT_EQ(celsiusToFahrenheitWide(40000), 72032);
    EXPECT_EQ(celsiusToFahrenheitWide(-1), 31);
}

}  // namespace
