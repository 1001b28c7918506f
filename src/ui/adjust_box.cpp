/*
 * Draws the black, white-framed prompt box that the knob-adjust windows open with. Both boxes go
 * through drawBox and differ only in their width and their lower two lines.
 */
#include "ui/adjust_box.h"

#include "gfx/palette.h"
#include "gfx/primitives.h"
#include "gfx/text.h"

// Both widths are centred on x 240, where the three lines are drawn.
static void drawBox(int16_t x0, int16_t x1, const char* line2, const char* line3) {
    fillBox(x0, 80, x1, 190, colourBlack);
    drawFrame(x0, 80, x1, 190, colourWhite);
    drawText(240, 85, "USE THE ROTARY", 8, 0, colourWhite);
    drawText(240, 105, line2, 8, 0, colourWhite);
    drawText(240, 125, line3, 8, 0, colourWhite);
}

void drawAdjustBox(const char* what) { drawBox(150, 330, "CONTROL TO ADJUST", what); }

void drawRefillBox(uint8_t tank) {
    drawBox(125, 355, "CONTROL TO MANUALLY", tank == 2 ? "ENTER YOUR FUEL LEVEL 2" : "ENTER YOUR FUEL LEVEL 1");
}
