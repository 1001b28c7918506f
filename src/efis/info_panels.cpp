/*
 * Draws the two lower text panels of the VFR pages, one row per item. Each row has a grey label at
 * x 0 and its value at x 115, with row n at y 165 + 15n, so rows 0 to 6 run from 165 to 255. The
 * times panel shows flight, UTC and local time, the timer, Hobbs and the two hour counters. The
 * air panel shows volts, OAT, glide or climb ratio, static pressure and the registration, and adds
 * the slip-ball tube when that is enabled.
 */
#include "efis/info_panels.h"

#include <cstdio>

#include "airdata/airdata.h"
#include "airdata/oat_text.h"
#include "efis/attitude_indicator.h"
#include "efis/data_fields.h"
#include "ems/volts.h"
#include "gfx/palette.h"
#include "gfx/primitives.h"
#include "gfx/text.h"
#include "gfx/value_box.h"
#include "nav/clock.h"
#include "platform/time_base.h"
#include "records/setting_choices.h"
#include "records/timer_state.h"
#include "records/working_state.h"

namespace {

constexpr int16_t firstRow = 165;
constexpr int16_t rowStep = 15;
constexpr int16_t valueX = 115;

int16_t rowY(int16_t row) { return (int16_t)(firstRow + rowStep * row); }

void label(int16_t row, const char* text) { drawText(0, rowY(row), text, 8, alignLeft, colourLightGrey); }

void value(int16_t row, const char* text) { drawText(valueX, rowY(row), text, 8, alignLeft, colourWhite); }

// A value on the box of its row (rows y + 1 .. y + 15).
void boxedValue(int16_t row, const char* text, uint8_t state) {
    // The state is passed on to drawBoxedValue together with the 15-pixel box under the row.
    drawBoxedValue(valueX, rowY(row), text, 8, alignLeft, state, fieldBox(rowY(row), 15));
}

// A unit in grey 5 pixels after the value just drawn.
void unitAfter(int16_t row, const char* text) {
    // Reads textEndX as left by the last drawText, so it must follow the value's draw with no
    // other text drawn in between.
    drawText((int16_t)(textEndX + 5), rowY(row), text, 8, alignLeft, colourLightGrey);
}


}  // namespace

void drawTimesPanel() {
    char text[32];
    label(0, "Flight Time:");
    // The separator blinks while a flight is in progress.
    formatFlightTime(text, sizeof text, flightActive == 1 && fastBlink == 1);
    value(0, text);

    label(1, "Zulu Time:");
    formatClockTime(text, sizeof text, utcDateTime);
    value(1, text);
    label(2, "Local Time:");
    formatClockTime(text, sizeof text, localDateTime);
    value(2, text);

    label(3, "Timer:");
    formatTimerText(text, sizeof text);
    value(3, text);

    label(4, "Hobbs:");
    // Hundredths divided by 10 give the one decimal digit shown, e.g. 12 hours and 37 hundredths
    // read 12.3.
    std::snprintf(text, sizeof text, "%d.%d", (int)hobbsHours, (int)(hobbsHundredths / 10));
    value(4, text);

    // A timer that has run down to nothing flashes.
    label(5, "Maintenance:");
    std::snprintf(text, sizeof text, "%d", (int)maintenanceHours);
    // Only the hours are printed, but the alarm needs both hours and minutes at zero; 0 hours and
    // 20 minutes still reads normal.
    boxedValue(5, text, maintenanceHours == 0 && maintenanceMinutes == 0 ? valueAlarm : valueNormal);
    label(6, "Airframe:");
    std::snprintf(text, sizeof text, "%d", (int)airframeHours);
    boxedValue(6, text, airframeHours == 0 && airframeMinutes == 0 ? valueAlarm : valueNormal);
}

void drawAirPanel() {
    char text[32];
    label(0, "Volts:");
    formatVolts(text, sizeof text);
    boxedValue(0, text, voltsState());
    unitAfter(0, "V");

    label(1, "OAT:");
    // The OAT label stays even when its value is hidden.
    if (unitSettings.oatDisplay != 0) {
        formatOat(text, sizeof text);
        boxedValue(1, text, oatState());
        unitAfter(1, oatUnitLabel());
    }

    // A vertical speed of zero counts as gliding.
    label(2, verticalSpeedFpm > 0 ? "Climb Ratio:" : "Glide Ratio:");
    // glideRatio is in tenths: 85 prints 8.5.
    std::snprintf(text, sizeof text, "%.1f", glideRatio * 0.1);
    value(2, text);

    label(3, "Barometer:");
    bool inHg = pressureUnitIndex() == 1;
    // The "Hg branch scales the millibar value and prints two decimals; millibars print as a whole
    // number.
    if (inHg) std::snprintf(text, sizeof text, "%.2f", staticPressure * 0.029529884242853770442);
    else std::snprintf(text, sizeof text, "%ld", (long)staticPressure);
    value(3, text);
    unitAfter(3, inHg ? "\"Hg" : "mb");

    label(4, "Aircraft Reg:");
    // The registration may fill its field without a terminator.
    drawTextField(valueX, rowY(4), unitSettings.aircraftRegistration, sizeof unitSettings.aircraftRegistration - 1,
                  8, alignLeft, colourWhite);

    if (unitSettings.slipBallDisplay != 0) drawSlipBallBox();
}

void drawSlipBallBox() {
    // A grey tube runs from x 15 to 155 with circles of radius 10 at each end, and hand-drawn
    // spans widen its rounded ends. The ball sits at 85, midway between the two circle centres.
    fillBox(15, 251, 156, 271, colourGrey);
    drawCircle(15, 261, 10, colourGrey);
    drawCircle(155, 261, 10, colourGrey);
    // The rounded ends of the tube.
    for (int16_t x : {(int16_t)14, (int16_t)13}) drawVSpan(252, 270, x, colourGrey);
    for (int16_t x : {(int16_t)12, (int16_t)11}) drawVSpan(253, 269, x, colourGrey);
    for (int16_t i = 0; i <= 4; i++) drawVSpan((int16_t)(253 + i), (int16_t)(269 - i), (int16_t)(10 - i), colourGrey);
    for (int16_t x : {(int16_t)157, (int16_t)158}) drawVSpan(252, 270, x, colourGrey);
    for (int16_t x : {(int16_t)159, (int16_t)160}) drawVSpan(253, 269, x, colourGrey);
    drawVSpan(254, 269, 161, colourGrey);
    drawVSpan(255, 268, 162, colourGrey);
    drawVSpan(256, 267, 163, colourGrey);
    drawVSpan(257, 266, 164, colourGrey);
    drawSlipBall(85);
}
