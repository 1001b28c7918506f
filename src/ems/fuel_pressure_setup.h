// FUEL PRESSURE SETUP: the fuel pressure input, with the pressure rows; opened from the fuel
// setup page.
#pragma once
#include <cstdint>

#include "ui/kit/setup_toolkit.h"

extern SetupPage fuelPressureSetup;  // BACK's page and row follow the page that opened it
void fuelPressureSetupPage();
// From the fuel setup page: the pressure rows on the fuel pressure, BACK to parent's row given.
void openFuelPressureSetupFrom(PageHandler parent, uint8_t parentRow);
// As FUEL SETUP's row opens it (scripts): BACK goes to that row.
void openFuelPressureSetup();
void composeFuelPressureSetup();
