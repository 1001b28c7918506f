// NEW ROUTE and EDIT ROUTE NAME: the eight characters of a route name, set with the knob one at a
// time; SAVE, or a push on the eighth, makes the route or renames it.
#pragma once
#include <cstdint>

#include "nav/route_file.h"

// NEW ROUTE on "ROUTE000", the first character under the cursor (selectedRow).
void openNewRoute();
void newRouteNamePage();
// EDIT ROUTE NAME for a route file: the editor starts from its name.
void openEditRouteName(const char* fileName);
void editRouteNamePage();

// One knob step of a name character: up (+1) or down (-1) within 32..126 (after 125 comes 32,
// below 33 comes 126), on past every character a name refuses.
uint8_t stepRouteNameChar(uint8_t c, int32_t direction);
// The editor's name for a route file: "00000000" with the file's name up to its first "." (at
// most eight characters) over the first places.
void routeNameFromFile(const char* fileName, char out[routeNameLength + 1]);
