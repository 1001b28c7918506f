// The fuel widgets: the flows and tank levels in the form that suits the fitted fuel system,
// chosen by the fuel arrangement; large on the engine page, compact in the engine strip.
#pragma once
#include <cstddef>
#include <cstdint>

// The widget of the present fuel arrangement, large on the engine page (layout 5), compact
// elsewhere. An arrangement without a widget (9, or above 14) draws nothing but, on the engine
// page, the fuel pressure bar.
void drawFuelWidget();

// A tank level as shown: "%d" in whole litres, "%.1f" of tenths at TANK LITRE RESOLUTION 0.1L and
// in gallon units (a FUEL UNIT beyond the six reads as litres). Always terminated.
void formatFuelLevel(char* text, size_t size, int32_t level);
// Appends "L" or "G" by the fuel unit, within size.
void appendVolumeUnit(char* text, size_t size);

// The flow that one figure of two flow senders stands for, tenths per hour: flow 1 minus flow 2
// in DIFFERENTIAL mode (signed: a return above the feed reads negative), else their sum; the
// flow of the one sender that is on when only one is.
int32_t combinedFuelFlow();
