/*
 * Draws the fuel endurance and range lines at the lower left of the VFR/EMS layout. A value equal
 * to fuelUnknown is shown with question marks. The fuel at the waypoint is added only while
 * navigation is active.
 */
#include "efis/fuel_fields.h"
#include "ems/fuel_readouts.h"

#include <cstdio>

#include "ems/fuel_range.h"
#include "gfx/palette.h"
#include "gfx/text.h"
#include "gfx/value_box.h"
#include "nav/navigation.h"
#include "records/fuel_arrangement.h"
#include "records/working_state.h"

void drawFuelBlock() {
    // Fuel arrangements 2 to 9 draw nothing here; every other arrangement draws the block.
    if (fuelArrangement >= 2 && fuelArrangement <= 9) return;
    char text[16];
    drawText(0, 165, "Fuel Endur:", 8, alignLeft, colourLightGrey);
    // Minutes become h:mm; for example, 135 gives 2:15.
    if (fuelEnduranceMinutes == fuelUnknown) std::snprintf(text, sizeof text, "?:??");
    else std::snprintf(text, sizeof text, "%u:%02u", fuelEnduranceMinutes / 60u, fuelEnduranceMinutes % 60u);
    drawText(115, 165, text, 8, alignLeft, colourWhite);

    drawText(0, 180, "Fuel Range:", 8, alignLeft, colourLightGrey);
    if (fuelRange == fuelUnknown) std::snprintf(text, sizeof text, "?");
    else std::snprintf(text, sizeof text, "%u", (unsigned)fuelRange);
    drawText(115, 180, text, 8, alignLeft, colourWhite);
    drawText((int16_t)(textEndX + 2), 180, fuelDistanceUnitLabel(), 8, alignLeft, colourLightGrey);

    if (navActive == 1) drawFuelAtWaypoint(0, 195);
}
