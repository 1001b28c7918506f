/*
 * Text helpers for fuel figures. The distance label comes from fuelUnitIndex / 2 and the volume
 * label from its parity (even is litres). The waypoint readout boxes the fuel left on arrival and
 * shows it in the alarm state when that fuel is negative.
 */
#include "ems/fuel_readouts.h"

#include <cstdio>

#include "ems/fuel_range.h"
#include "gfx/palette.h"
#include "gfx/text.h"
#include "gfx/value_box.h"
#include "records/setting_choices.h"
#include "records/working_state.h"

const char* fuelDistanceUnitLabel() {
    static const char* const labels[3] = {"sm", "nm", "km"};
    return labels[fuelUnitIndex() / 2];
}

const char* fuelVolumeUnitLabel() { return fuelUnitIndex() % 2 == 0 ? "L" : "G"; }

void drawFuelAtWaypoint(int16_t x, int16_t y) {
    char text[16];
    // The readout shows "---" while endurance is fuelUnknown, that is, while the flow is 0 and the
    // arrival figure means nothing.
    if (fuelEnduranceMinutes == fuelUnknown) std::snprintf(text, sizeof text, "---");
    else std::snprintf(text, sizeof text, "%d", (int)fuelAtWaypoint);
    int16_t valueX;
    // On page 5 the value follows its short label directly at textEndX; other pages place it in a
    // fixed column 115 to the right of x.
    if (displayPage == 5) {
        drawText(x, y, "WPT: ", 8, alignLeft, colourLightGrey);
        valueX = textEndX;
    } else {
        drawText(x, y, "Fuel Wpt:", 8, alignLeft, colourLightGrey);
        valueX = (int16_t)(x + 115);
    }
    // Arriving with less than nothing left.
    drawBoxedValue(valueX, y, text, 8, alignLeft, fuelAtWaypoint < 0 ? valueAlarm : valueNormal, fieldBox(y, 15));
    drawText((int16_t)(textEndX + 2), y, fuelVolumeUnitLabel(), 8, alignLeft, colourLightGrey);
}
