// FUEL SETUP: the fuel unit, the flow senders or injector inputs and how two of them combine;
// it leads to the tank pages and FUEL PRESSURE SETUP. Opened from the EMS setup menu, cell 4.
#pragma once
#include <cstdint>

#include "ui/kit/setup_toolkit.h"

extern uint8_t fuelSetupRow;  // FUEL SETUP row a tank page or FUEL PRESSURE SETUP was opened from

extern const SetupPage fuelSetup;
constexpr uint8_t fuelPressureActionRow = 11;  // FUEL PRESSURE SETUP in the table of rows
void fuelSetupPage();
// EMS setup menu cell 4: the page on its first row.
void openFuelSetup();
