// TANK 1 SETUP and TANK 2 SETUP: one body of rows over each tank's fields (mode, size, low
// alarm and caution, add to range, calibration, filter) and the shared litre resolution.
#pragma once
#include <cstddef>
#include <cstdint>

#include "ui/kit/setup_toolkit.h"

extern const SetupPage tank1Setup;
extern const SetupPage tank2Setup;
void tank1SetupPage();
void tank2SetupPage();
// The tank page (1 or 2; any other number is tank 2) from FUEL SETUP: first row, no edit mode.
void openTankSetup(uint8_t tank);
// A tank volume in level units as the tank pages show it: "%.1fG" (tank 2 without the G),
// "%.1fL" at 0.1L, "%dL" in whole litres.
void formatTankVolume(int32_t value, bool letterG, char* out, size_t size);
