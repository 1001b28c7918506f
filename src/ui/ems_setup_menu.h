// The EMS setup menu: two pages of the engine setup areas, opened from main-menu cell 4; BACK
// highlights that cell again. selectedRow is the cell over both pages (0-7 page 1, 8-11 page 2).
#pragma once
#include <cstdint>

constexpr uint8_t emsSetupMenuCellCount = 12;

void emsSetupMenuPage();
// Main-menu cell 4: the menu with its first cell highlighted.
void openEmsSetupMenu();
// The probe symbol of the EGT and CHT cells with its top-left at (x, y); a red tip for EGT, green
// for CHT.
void drawProbeSymbol(int16_t x, int16_t y, bool egt);
