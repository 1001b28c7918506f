// The main menu: three pages of setup areas, from which every setup page is opened. selectedRow
// is the highlighted cell over all pages (0-7 page 1, 8-15 page 2, 16-17 page 3).
#pragma once
#include <cstdint>

constexpr uint8_t mainMenuCellCount = 18;

// The last reachable cell: CALIBRATE (17) only while the host offers calibration, else 16.
uint8_t mainMenuLastCell();
void mainMenuPage();
