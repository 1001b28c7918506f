/*
 * Draws the two header lamps as stacks of horizontal spans, coloured from statusLampState.
 */
#include "ems/status_lamps.h"

#include "gfx/palette.h"
#include "gfx/primitives.h"

uint8_t statusLampState;

static void lamp(int16_t top, bool green) {
    // Row k spans 460 ± halfWidths[k], giving an 11-row disc from 3 to 11 pixels wide.
    static const int8_t halfWidths[11] = {1, 3, 4, 4, 5, 5, 5, 4, 4, 3, 1};
    for (int16_t row = 0; row < 11; row++)
        drawHSpan((int16_t)(460 - halfWidths[row]), (int16_t)(460 + halfWidths[row]), (int16_t)(top + row),
                  green ? colourGreen : colourRed);
}

void drawStatusLamps() {
    lamp(2, statusLampState == 4 || statusLampState == 12);
    lamp(15, statusLampState == 8 || statusLampState == 12);
}
