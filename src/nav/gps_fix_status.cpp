/*
 * Maps gpsFixMode to a short text: 2 and 3 give their fix in white, and any other mode gives AQ in
 * red.
 */
#include "nav/gps_fix_status.h"

#include "gfx/palette.h"
#include "gfx/text.h"
#include "nav/gps_state.h"

void drawGpsFixStatus(int16_t x, int16_t y) {
    if (gpsFixMode == 2) drawText(x, y, "2D", 8, alignLeft, colourWhite);
    else if (gpsFixMode == 3) drawText(x, y, "3D", 8, alignLeft, colourWhite);
    else drawText(x, y, "AQ", 8, alignLeft, colourRed);
}
