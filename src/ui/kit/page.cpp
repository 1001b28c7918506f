/*
 * Defines the shared page state; every handler starts null, and waypointPageMode starts at none.
 */
#include "ui/kit/page.h"

PageHandler currentPage = nullptr;
PageHandler returnPage = nullptr;
PageHandler overlayHandler = nullptr;
uint8_t overlayCountdown = 0;
uint8_t selectedRow = 0;
PageHandler mainScreenHandler = nullptr;
PageHandler mainMenuHandler = nullptr;
PageHandler efisSetupMenuHandler = nullptr;
PageHandler emsSetupMenuHandler = nullptr;
uint8_t waypointPageMode = waypointModeNone;
