// The horizontal bar gauge of the engine screens: coloured bands for the alarm and caution
// ranges with a white pointer, and the labelled gauges built on it.
#pragma once
#include <cstdint>

#include "ems/gauge_readings.h"

// The one parameter block of the bar drawers, filled by the caller before each call. Limits and
// value in the unit of the value.
struct BarGauge {
    int16_t x, y;     // top-left corner of the bar
    uint16_t width;   // pixels
    int16_t height;   // pixels below y
    int32_t value, max, min, lowAlarm, lowCaution, highCaution, highAlarm;
};
extern BarGauge barGauge;

// Five bands (red, yellow, green, yellow, red) and the pointer. The bands and the pointer stay
// inside the bar whatever the limits; a DISPLAY MAX at or below MIN draws it green with the
// pointer at its left end.
void drawBarGauge();
// Three bands (red, yellow, green) and the pointer, for the tank levels.
void drawLowBarGauge();

// A reading's bar at (x, y, width, height) with its header above it: label, value on its box,
// unit; crossed out while its data are missing.
void drawLabelledBar(const GaugeReading& reading, int16_t x, int16_t y, int16_t width, int16_t height);
void drawVoltsBar(int16_t x, int16_t y, int16_t width, int16_t height);
void drawOatBar(int16_t x, int16_t y, int16_t width, int16_t height);
void drawMainCurrentBar(int16_t x, int16_t y, int16_t width, int16_t height);
// Analog slot 0..3 in its input mode; a mode outside 1..4 draws nothing.
void drawAnalogGauge(uint8_t slot, uint8_t mode, int16_t x, int16_t y, int16_t width, int16_t height);
// The fuel pressure bar, its "FP" label (when showLabel is 1), value and unit to the right.
void drawFuelPressureBar(int16_t x, int16_t y, int16_t width, int16_t height, uint8_t showLabel);
