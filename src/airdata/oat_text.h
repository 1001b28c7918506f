// How the OAT reads on every screen: its text, its alarm state and its unit.
#pragma once
#include <cstddef>
#include <cstdint>

// "%d" of the OAT, or "---" above 150 degrees C (300 degrees F), where the sensor is not believed.
void formatOat(char* text, size_t size);
// valueAlarm beyond an OAT alarm limit that is switched on, else valueNormal.
uint8_t oatState();
// The degree sign and "C" or "F" (font 8 holds the degree sign).
const char* oatUnitLabel();
