// BACKLIGHT: the display's backlight level 2..31 as a red bar, stepped by two with the knob.
#pragma once
#include <cstdint>

constexpr uint8_t backlightMin = 2;
constexpr uint8_t backlightMax = 31;

void backlightOverlay();
