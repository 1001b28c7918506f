// The fuel block of the VFR/EMS layout: endurance, range and the fuel left at the active waypoint.
#pragma once
#include <cstdint>

// Endurance and range at the lower left of the VFR/EMS layout, with the fuel at the waypoint
// while a leg is active; only for the fuel arrangements that keep one figure for the aircraft.
void drawFuelBlock();
