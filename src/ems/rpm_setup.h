// RPM 1 SETUP and RPM 2 SETUP, one page body over the two engine speed channels: display mode,
// full scale, display range, alarm and caution limits, pulses per revolution, display increment,
// label, and for RPM 2 its dial style and position.
#pragma once
#include <cstdint>

#include "ui/kit/setup_toolkit.h"

extern const SetupPage rpm1Setup;
extern const SetupPage rpm2Setup;
void rpm1SetupPage();
void rpm2SetupPage();
// EMS setup menu cells 0 and 1.
void openRpm1Setup();
void openRpm2Setup();
// RPM 1's RPM DISPLAY, key 7 (+1) or 8 (-1): RPM, PERCENT, OFF in turn, but OFF only while RPM 2
// is OFF (the first tachometer stays while a second one is shown).
void stepRpm1Display(int32_t direction);
