// The twin tachometer of the engine page: RPM 1 and RPM 2 side by side, as two facing half dials
// (ARCS) or as two percentage scales around a central emblem (CLASSIC).
#pragma once
#include <cstdint>

void drawTwinTach(int16_t x, int16_t y);
