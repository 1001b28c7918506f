// SLOPE ERROR: the MESSAGE page a tank calibration shows when its readings neither all rise nor
// all fall; any key goes back to the calibration page, the readings as they were.
#pragma once
#include "ui/kit/page.h"

extern PageHandler slopeErrorReturnPage;  // the calibration page SLOPE ERROR returns to

void slopeErrorPage();
void showSlopeError(PageHandler returnTo);
