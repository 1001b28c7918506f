// ALTITUDE BUG: the bug set with the knob in steps of 500 feet up to 40000, to the present
// altitude, shown or not.
#pragma once
#include <cstdint>

constexpr int32_t altitudeBugTop = 40000;  // ft: the knob raises the bug no higher
constexpr int32_t altitudeBugStep = 500;   // ft

void altitudeBugOverlay();
