// The EFIS setup menu: one page of the air-data and electrical setup areas, opened from main-menu
// cell 3; BACK highlights that cell again.
#pragma once
#include <cstdint>

constexpr uint8_t efisSetupMenuCellCount = 5;

void efisSetupMenuPage();
// Main-menu cell 3: the menu with its first cell highlighted.
void openEfisSetupMenu();
