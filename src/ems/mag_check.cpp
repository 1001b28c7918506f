/*
 * Runs the magneto check. toggleMagCheck stores rpm1 and rpm2 and loads the countdown, and
 * countMagCheck lowers it by one per call until it reaches 0. Both draw functions print each live
 * speed minus its stored value. The stored speeds are taken only when a check starts. A toggle
 * during a running check just clears the countdown.
 */
#include "ems/mag_check.h"

#include <cstdio>

#include "ems/ecu_data.h"
#include "ems/engine_speed.h"
#include "gfx/instrument_shapes.h"
#include "gfx/palette.h"
#include "gfx/text.h"
#include "platform/host_flags.h"
#include "records/records.h"

uint8_t magCheckCountdown;
int32_t magCheckRpm1;
int32_t magCheckRpm2;

void toggleMagCheck() {
    // A second press during a check ends it at once; the stored speeds stay but go unused.
    if (magCheckCountdown != 0) {
        magCheckCountdown = 0;
        return;
    }
    magCheckRpm1 = rpm1;
    magCheckRpm2 = rpm2;
    magCheckCountdown = magCheckTime;
}

void countMagCheck() {
    if (magCheckCountdown != 0) magCheckCountdown--;
}

// The change since the check started, signed: a drop reads negative.
static void dropText(char* text, size_t size, int32_t now, int32_t reference) {
    // The subtraction is done in long long, so the difference of two int32 speeds cannot overflow.
    // For example, 2400 now against 2500 at the start prints "-100".
    std::snprintf(text, size, "%lld", (long long)now - reference);
}

void drawMagCheck() {
    // The column is centred at x 180 when mapDisplay is 1, otherwise at x 65.
    int16_t x0 = unitSettings.mapDisplay == 1 ? 180 : 65;
    char text[24];
    drawText(x0, 40, "MAG CHECK", 9, alignCentre, colourWhite);
    dropText(text, sizeof text, rpm1, magCheckRpm1);
    drawText(x0, 70, text, 16, alignCentre, colourWhite);
    drawTextField(x0, 110, unitSettings.rpm1Label, sizeof unitSettings.rpm1Label, 8, alignCentre, colourLightGrey);
    drawText(x0, 125, "RPM", 8, alignCentre, colourLightGrey);
    // The cross covers 50 pixels on each side of the column centre.
    if (engineDataAbsent()) crossOut((int16_t)(x0 - 50), 35, (int16_t)(x0 + 50), 140);
}

void drawMagnetoCheck() {
    char text[24];
    drawText(125, 40, "*** MAGNETO CHECK ***", 9, alignCentre, colourWhite);
    drawTextField(5, 67, unitSettings.rpm1Label, sizeof unitSettings.rpm1Label, 8, alignLeft, colourLightGrey);
    drawTextField(5, 107, unitSettings.rpm2Label, sizeof unitSettings.rpm2Label, 8, alignLeft, colourLightGrey);
    dropText(text, sizeof text, rpm1, magCheckRpm1);
    drawText(80, 60, text, 16, alignLeft, colourWhite);
    dropText(text, sizeof text, rpm2, magCheckRpm2);
    drawText(80, 100, text, 16, alignLeft, colourWhite);
    if (engineDataAbsent()) crossOut(5, 65, 160, 85);
    // The RPM 2 line is crossed out on its own when telmConnected is 0; the RPM 1 line follows
    // engineDataAbsent.
    if (telmConnected == 0) crossOut(5, 105, 160, 125);
}
