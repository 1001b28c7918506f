/*
 * Draws up to three stacked time lines at x 59: the timer while it is on, the flight time when
 * enabled, and the local time always.
 */
#include "efis/timers_block.h"

#include <cstdio>

#include "airdata/airdata.h"
#include "gfx/palette.h"
#include "gfx/text.h"
#include "nav/clock.h"
#include "platform/time_base.h"
#include "records/records.h"
#include "records/timer_state.h"

void drawTimersBlock() {
    char text[32];
    if (timerOn == 1) {
        drawText(59, 172, "T:", 8, alignLeft, colourWhite);
        // One place for the hours: ten hours or more widen the field.
        formatTimerText(text, sizeof text);
        drawText(77, 170, text, 9, alignLeft, colourWhite);
    }
    if (unitSettings.flightTimerDisplay != 0) {
        drawText(59, 192, "F:", 8, alignLeft, colourWhite);
        // Hours and minutes are drawn separately so the colon can blink. For example, 5025 seconds
        // gives 1 hour and 5025 / 60 % 60 = 23, shown as 1:23.
        std::snprintf(text, sizeof text, "%d", (int)(flightTimeSeconds / 3600));
        drawText(77, 190, text, 9, alignLeft, colourWhite);
        int16_t hoursEnd = textEndX;
        // The colon blinks while a flight is in progress.
        if (!(flightActive == 1 && fastBlink == 1)) drawText(hoursEnd, 190, ":", 9, alignLeft, colourWhite);
        std::snprintf(text, sizeof text, "%02d", (int)(flightTimeSeconds / 60 % 60));
        // Minutes sit 7 pixels after the hours whether or not the colon is drawn, so they do not
        // jump while it blinks.
        drawText((int16_t)(hoursEnd + 7), 190, text, 9, alignLeft, colourWhite);
    }
    drawText(59, 212, "L:", 8, alignLeft, colourWhite);
    formatClockTime(text, sizeof text, localDateTime);
    drawText(77, 210, text, 9, alignLeft, colourWhite);
}
