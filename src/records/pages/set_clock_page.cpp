/*
 * Lets the user set a UTC date and time field by field in clockEdit, a copy of utcDateTime taken
 * when the page opens. The fields table gives each field's screen place, print format, range and
 * whether it steps by stepMultiplier. fieldValue and setField map a field index 0..5 onto the
 * matching clockEdit member. setClockPage draws all six fields with the selected one in red; a
 * push advances selectedRow, and the knob goes through stepClockField.
 */
#include "records/pages/set_clock_page.h"

#include <cstdio>

#include "gfx/palette.h"
#include "gfx/text.h"
#include "nav/clock.h"
#include "records/pages/timers.h"

namespace {

constexpr uint8_t clockFields = 6;  // year, month, day, hour, minute, second

struct ClockField {
    int16_t x, y;
    const char* format;
    int32_t min, max;
    bool byMultiplier;  // steps by the multiplier rather than by 1
};

// The rows are in field order, 0 year to 5 second. Year, minute and second step by the multiplier;
// month, day and hour step by 1. The day range is 1..31 whatever the month.
const ClockField fields[clockFields] = {
    {149, 140, "%04u", 2000, 2100, true}, {240, 140, "%02u", 1, 12, false}, {291, 140, "%02u", 1, 31, false},
    {168, 180, "%02u", 0, 23, false},    {220, 180, "%02u", 0, 59, true},  {272, 180, "%02u", 0, 59, true},
};

uint32_t fieldValue(uint8_t field) {
    switch (field) {
    case 0: return clockEdit.year;
    case 1: return clockEdit.month;
    case 2: return clockEdit.day;
    case 3: return clockEdit.hour;
    case 4: return clockEdit.minute;
    // Any index past 4 reads the second; stepClockField turns away indexes of 6 and more before
    // they reach here.
    default: return clockEdit.second;
    }
}

void setField(uint8_t field, int32_t value) {
    switch (field) {
    case 0: clockEdit.year = (uint16_t)value; break;
    case 1: clockEdit.month = (uint8_t)value; break;
    case 2: clockEdit.day = (uint8_t)value; break;
    case 3: clockEdit.hour = (uint8_t)value; break;
    case 4: clockEdit.minute = (uint8_t)value; break;
    default: clockEdit.second = (uint8_t)value; break;
    }
}

}  // namespace

void stepClockField(uint8_t field, int32_t direction) {
    if (field >= clockFields) return;
    const ClockField& f = fields[field];
    // Signed and wide: 0 minus a step is below 0, not a large unsigned minute.
    int64_t step = f.byMultiplier ? stepMultiplier : 1;
    int64_t result = (int64_t)fieldValue(field) + direction * step;
    // landSetupStep is given the field's range and endWrap before the value is narrowed to the
    // member's type. Example: minute 0 stepped down with a multiplier of 10 arrives as -10.
    setField(field, (int32_t)landSetupStep(result, direction, {f.min, f.max}, endWrap));
}

void setClockPage() {
    drawTitleBar("TIMERS SETUP", "SET UTC DATE & TIME");
    drawPageLine(240, 76, "USE THE ROTARY CONTROL", 10, alignCentre, colourWhite);
    drawPageLine(240, 94, "TO SET THE DATE & TIME", 10, alignCentre, colourWhite);
    char text[8];
    for (uint8_t i = 0; i < clockFields; i++) {
        // Eight bytes hold "2100" and its terminator, and every other field prints as two digits.
        std::snprintf(text, sizeof text, fields[i].format, (unsigned)fieldValue(i));
        drawText(fields[i].x, fields[i].y, text, 20, alignLeft, i == selectedRow ? colourRed : colourWhite);
    }
    // The separators are drawn at fixed x between the field positions, a slash on the date line
    // and a colon on the time line.
    for (int16_t x : {228, 281}) drawText(x, 140, "/", 20, alignLeft, colourWhite);
    for (int16_t x : {208, 260}) drawText(x, 180, ":", 20, alignLeft, colourWhite);
    char line[40];
    std::snprintf(line, sizeof line, "%04u/%02u/%02u %02u:%02u:%02u", (unsigned)clockEdit.year, (unsigned)clockEdit.month,
                  (unsigned)clockEdit.day, (unsigned)clockEdit.hour, (unsigned)clockEdit.minute, (unsigned)clockEdit.second);
    // The whole date and time as one row, in the order shown on the screen.
    notePageRow(line, "");
    drawSetupKeys(setupKeyBack);

    uint8_t key = keyCode;
    keyCode = 0;
    switch (key) {
    case 1: exitToMainScreen(); break;
    case 2: backToTimersSetup(0); break;
    case 6:
        // A push on the second does not wrap; it leaves for TIMERS SETUP with row 0 highlighted.
        if (selectedRow + 1 >= clockFields) backToTimersSetup(0);
        else selectedRow++;
        break;
    case 7:
    // Key 7 steps up and key 8 steps down.
    case 8: stepClockField(selectedRow, key == 7 ? 1 : -1); break;
    default: break;
    }
}

void openSetClock() {
    // The edit starts from the present UTC time; this page never writes clockEdit back to
    // utcDateTime.
    clockEdit = utcDateTime;
    openSetupPage(setClockPage);
}

const SetupPage setClockEntry = {
    .title = "TIMERS SETUP",
    .subtitle = "SET UTC DATE & TIME",
    .name = "setClockPage",
    .handler = setClockPage,
    .open = openSetClock,
    .reached = "TIMERS SETUP, SET UTC DATE & TIME",
    .doc = "clockEdit from the present UTC time; a push moves through year, month, day, hour, minute and second and "
           "after the second returns to row 0; the knob steps the red field: year 2000..2100, month 1..12, day "
           "1..31, hour 0..23, minute and second 0..59, all wrapping. The clock itself follows the host clock (or "
           "the GPS)",
};
