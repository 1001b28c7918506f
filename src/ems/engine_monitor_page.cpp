/*
 * Draws the engine monitor page: the EGT and CHT bars lower left, a dial row shaped by which of
 * MAP, RPM 1 and RPM 2 are shown, and a grid of small gauges for volts, current, OAT and analog
 * channels. It also draws a header chosen by ECU type, and the fuel widget with its endurance and
 * range. dialRow returns a mode saying how much width the dials took, and smallGaugeSlot uses it
 * to pick a grid. gaugeItems decides whether the OAT leaves the grid for the header, which the
 * header then reads, so both must run before the gauges and header are drawn. The page is redrawn
 * from a cleared screen on every call.
 */
#include "ems/engine_monitor_page.h"

#include <cstdio>

#include "airdata/airdata.h"
#include "airdata/oat_text.h"
#include "ems/analog_inputs.h"
#include "ems/arc_dials.h"
#include "ems/bar_gauge.h"
#include "ems/ecu_data.h"
#include "ems/fuel_range.h"
#include "ems/fuel_readouts.h"
#include "ems/fuel_widgets.h"
#include "ems/gauge_readings.h"
#include "ems/mag_check.h"
#include "ems/oat_box.h"
#include "ems/status_lamps.h"
#include "ems/tc_bars.h"
#include "ems/thermocouples.h"
#include "ems/twin_tach.h"
#include "gfx/instrument_shapes.h"
#include "gfx/palette.h"
#include "gfx/primitives.h"
#include "gfx/text.h"
#include "gfx/value_box.h"
#include "nav/clock.h"
#include "nav/gps_fix_status.h"
#include "nav/navigation.h"
#include "platform/time_base.h"
#include "records/fuel_arrangement.h"
#include "records/records.h"
#include "records/timer_state.h"
#include "records/working_state.h"

// m is the dial-row mode from dialRow (0 to 2), k is the number of items and i is the item's
// index. Any value out of range gets a zero-sized slot, so the item is drawn at 0,0 with no size.
GaugeSlot smallGaugeSlot(uint8_t m, uint8_t k, uint8_t i) {
    // Slots of each grid, filled column by column; width 0 takes 130, height 0 takes 10.
    struct Grid {
        int16_t x[6], y[6], width, height;
    };
    static const Grid grids[3][5] = {
        {{{165}, {93}, 150, 0},
         {{80, 280}, {93, 93}, 0, 0},
         {{15, 175, 330}, {93, 93, 93}, 0, 0},
         {{80, 80, 280, 280}, {65, 117, 65, 117}, 0, 0},
         {{15, 15, 175, 175, 330, 330}, {65, 117, 65, 117, 65, 117}, 0, 0}},
        {{{230}, {93}, 150, 0},
         {{165, 325}, {93, 93}, 0, 0},
         {{165, 165, 325}, {65, 117, 65}, 0, 0},
         {{165, 165, 325, 325}, {65, 117, 65, 117}, 0, 0},
         {{165, 165, 165, 325, 325, 325}, {54, 93, 131, 54, 93, 131}, 0, 8}},
        {{{300}, {93}, 0, 0},
         {{300, 300}, {65, 117}, 0, 0},
         {{258, 258, 378}, {65, 117, 65}, 97, 8},
         {{258, 258, 378, 378}, {65, 117, 65, 117}, 97, 8},
         {{258, 258, 258, 378, 378, 378}, {54, 93, 131, 54, 93, 131}, 97, 8}},
    };
    if (m > 2 || k < 1 || k > 6 || i >= k) return {0, 0, 0, 0};
    // Five and six items share the six-slot grid, and five uses its first five slots. For example,
    // m=1, k=3, i=2 gives x 325, y 65, and the zeros take width 130 and height 10.
    const Grid& g = grids[m][k >= 5 ? 4 : k - 1];
    return {g.x[i], g.y[i], g.width ? g.width : (int16_t)130, g.height ? g.height : (int16_t)10};
}

namespace {

enum : uint8_t { itemVolts, itemCurrent, itemOat, itemAnalog };
struct Item {
    uint8_t kind, slot;
};

// Volts, the main current, the OAT and the analog channels in use: at most six, so with all of
// them the OAT moves up into the header. Returns the count; `oatMovedUp` tells whether it did.
uint8_t gaugeItems(Item (&items)[7], bool& oatMovedUp) {
    uint8_t k = 0;
    items[k++] = {itemVolts, 0};
    if (unitSettings.currentDisplay != 0) items[k++] = {itemCurrent, 0};
    bool oat = unitSettings.oatDisplay != 0;
    uint8_t oatAt = k;
    if (oat) items[k++] = {itemOat, 0};
    uint8_t slots[4];
    uint8_t n = analogChannelsInUse(slots);
    for (uint8_t s = 0; s < n; s++) items[k++] = {itemAnalog, slots[s]};
    oatMovedUp = false;
    // Only a full seven with the OAT present is trimmed. The OAT entry is removed by shifting the
    // later items left; for example, volts, current, OAT and four analog channels become six items
    // without the OAT.
    if (k > 6 && oat) {
        for (uint8_t j = oatAt; j + 1 < k; j++) items[j] = items[j + 1];
        k--;
        oatMovedUp = true;
    }
    return k;
}

void drawItem(const Item& item, const GaugeSlot& s) {
    switch (item.kind) {
    case itemVolts: drawVoltsBar(s.x, s.y, s.width, s.height); break;
    case itemCurrent: drawMainCurrentBar(s.x, s.y, s.width, s.height); break;
    case itemOat: drawOatBar(s.x, s.y, s.width, s.height); break;
    // Analog items carry their input slot, which picks both the reading and its display mode.
    default: drawAnalogGauge(item.slot, analogInputMode(item.slot), s.x, s.y, s.width, s.height); break;
    }
}

void separatorColumn(int16_t x) { drawVSpan(32, 144, x, colourLightGrey); }

// The RPM 1 dial and its readout, or the magneto check while it runs.
void rpmDialOrMagCheck(int16_t cx, int16_t readoutX) {
    // While the magneto check counts down, it takes the place of both the dial and its readout.
    if (magCheckCountdown != 0) {
        drawMagCheck();
        return;
    }
    drawRpmDial(cx, 100, 60, 7, 25);
    drawRpm1Readout(readoutX, 85, readoutX, 129, alignCentre);
}

// The dial row, rows 32..144; returns the mode of the lower area (how much of it the dials take).
uint8_t dialRow() {
    bool mapOn = unitSettings.mapDisplay != 0, rpm1On = rpmShown(1);
    if (rpmShown(2)) {
        if (magCheckCountdown != 0) drawMagnetoCheck();
        else drawTwinTach(45, 33);
        separatorColumn(251);
        if (mapOn) {
            drawVSpan(110, 144, 181, colourLightGrey);
            drawHSpan(181, 251, 110, colourLightGrey);
            drawMapBox(240, 123, 185, 110, 222, 110);
        }
        return 2;
    }
    if (mapOn && rpm1On) {
        drawMapDial(61, 100, 60, 7, 37, 123, 76, 85, 25, 80, 123);
        rpmDialOrMagCheck(180, 200);
        separatorColumn(249);
        return 2;
    }
    if (mapOn) {
        drawMapDial(70, 100, 60, 7, 50, 123, 85, 85, 25, 93, 123);
        separatorColumn(131);
        return 1;
    }
    if (rpm1On) {
        rpmDialOrMagCheck(61, 85);
        separatorColumn(131);
        return 1;
    }
    return 0;
}

void label(int16_t x, int16_t y, const char* text, uint8_t colour = colourLightGrey) {
    drawText(x, y, text, 8, alignLeft, colour);
}
void value(int16_t x, int16_t y, const char* text) { drawText(x, y, text, 8, alignLeft, colourWhite); }

// Maintenance is used up when both hours and minutes reach zero, and the hours are then boxed in
// alarm style.
bool maintenanceUsedUp() { return maintenanceHours == 0 && maintenanceMinutes == 0; }

void maintenanceValue(int16_t x, uint8_t align) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", (int)maintenanceHours);
    drawBoxedValue(x, 15, text, 8, align, maintenanceUsedUp() ? valueAlarm : valueNormal, ValueBox{16, 29, 2, 0});
}

// The time is formatted in its blinking form only while a flight is active and the fast blink is
// on.
void flightTimeText(char* text, size_t size) { formatFlightTime(text, size, flightActive == 1 && fastBlink == 1); }

// Flight time, timer, UTC and local time, Hobbs and maintenance on the left of the ECU headers.
void ecuHeaderLeft(int16_t clockX, int16_t hobbsX) {
    char text[24];
    label(0, 0, "FT:");
    flightTimeText(text, sizeof text);
    value(40, 0, text);
    label(0, 15, "TMR:");
    formatTimerText(text, sizeof text);
    value(40, 15, text);
    label(clockX, 0, "Z:");
    formatClockTime(text, sizeof text, utcDateTime);
    value((int16_t)(clockX + 20), 0, text);
    label(clockX, 15, "L:");
    formatClockTime(text, sizeof text, localDateTime);
    value((int16_t)(clockX + 20), 15, text);
    label(hobbsX, 0, "HOBBS:");
    formatHobbs(text, sizeof text);
    value((int16_t)(hobbsX + 60), 0, text);
    label(hobbsX, 15, "MAINT:");
    maintenanceValue((int16_t)(hobbsX + 60), alignLeft);
}

void percentAfter(int16_t x, int16_t y, int32_t percent) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", (int)percent);
    value(x, y, text);
    // The "%" starts at textEndX, right after the number, so it stays attached to the number
    // whatever its width.
    label(textEndX, y, "%", colourGrey);
}

void rotaxHeader(bool oatMovedUp) {
    ecuHeaderLeft(130, 250);
    label(370, 0, "THROT:", colourGrey);
    percentAfter(430, 0, ecuStatusInUse().throttle);
    // A silent ECU link crosses out only the throttle readout in the header.
    if (ecuLinkAlive == 0) crossOut(370, 3, 450, 12);
    // The OAT appears here only when gaugeItems removed it from the grid.
    if (oatMovedUp) {
        char text[16];
        label(370, 15, "OAT:");
        formatOat(text, sizeof text);
        drawBoxedValue(415, 15, text, 9, alignLeft, oatState(), fieldBox(15, 16));
        label(textEndX, 15, oatUnitLabel(), colourGrey);
    }
}

void ulPowerHeader() {
    ecuHeaderLeft(105, 200);
    // When data is not valid, a red error box replaces the throttle, the ECU temperature and the
    // status lamps.
    if (ulPowerDataValid != 1) {
        fillBox(315, 0, 479, 29, colourRed);
        drawFrame(315, 0, 479, 29, colourWhite);
        drawText(398, 8, "ECU COMMS ERROR", 8, alignCentre, colourWhite);
        return;
    }
    char text[16];
    label(320, 0, "THROT:", colourGrey);
    percentAfter(380, 0, ulPowerThrottle);
    label(320, 15, "ECU:", colourGrey);
    std::snprintf(text, sizeof text, "%d", (int)ulPowerEcuTemperature);
    value(380, 15, text);
    // A unit value of 1 shows °F, and any other value shows °C.
    label(textEndX, 15, unitSettings.ecuTempUnit == 1 ? "\xB0" "F" : "\xB0" "C", colourGrey);
    drawStatusLamps();
}

void column(int16_t x, const char* title, const char* text) {
    drawText(x, 0, title, 8, alignCentre, colourLightGrey);
    drawText(x, 15, text, 8, alignCentre, colourWhite);
}

// Without an ECU: titled columns, the times centred under their titles.
void plainHeader(bool oatMovedUp) {
    char text[24];
    flightTimeText(text, sizeof text);
    column(27, "FLIGHT", text);
    int16_t timerX, hobbsX, maintX;
    if (oatMovedUp) {
        label(71, 0, "Z:");
        label(71, 15, "L:");
        formatClockTime(text, sizeof text, utcDateTime);
        drawText(119, 0, text, 8, alignCentre, colourWhite);
        formatClockTime(text, sizeof text, localDateTime);
        drawText(119, 15, text, 8, alignCentre, colourWhite);
        drawOatBox();
        timerX = 194, hobbsX = 277, maintX = 361;
    } else {
        formatClockTime(text, sizeof text, utcDateTime);
        column(112, "ZULU", text);
        formatClockTime(text, sizeof text, localDateTime);
        column(198, "LOCAL", text);
        timerX = 283, hobbsX = 368, maintX = 455;
    }
    formatTimerText(text, sizeof text);
    column(timerX, "TIMER", text);
    formatHobbs(text, sizeof text);
    column(hobbsX, "HOBBS", text);
    drawText(maintX, 0, "MAINT", 8, alignCentre, colourLightGrey);
    maintenanceValue(maintX, alignCentre);
}

void header(bool oatMovedUp) {
    // Any type other than 1 or 2, including a value past the names, gets the plain header.
    switch (unitSettings.ecuType) {
    case 1: rotaxHeader(oatMovedUp); break;
    case 2: ulPowerHeader(); break;
    default: plainHeader(oatMovedUp); break;
    }
}

// Endurance and range under the fuel widget, for the arrangements with one figure for the
// aircraft.
void fuelFigures() {
    uint8_t a = fuelArrangement;
    // Only fuel arrangement 0, 1, or 10 and above show these figures, and any other arrangement
    // draws nothing here.
    if (!(a == 0 || a == 1 || a >= 10)) return;
    bool fp = unitSettings.fuelPressureDisplay == 1;
    // When fuel pressure is shown, both lines move down 8 pixels.
    int16_t y1 = fp ? 243 : 235, y2 = fp ? 258 : 250;
    char text[16];
    if (navActive == 1) drawFuelAtWaypoint(400, y1);
    label(288, y1, navActive == 1 ? "REMAIN:" : "TIME REMAIN:");
    if (fuelEnduranceMinutes == fuelUnknown) std::snprintf(text, sizeof text, "-:--");
    else std::snprintf(text, sizeof text, "%u:%02u", fuelEnduranceMinutes / 60u, fuelEnduranceMinutes % 60u);
    value((int16_t)(textEndX + 3), y1, text);
    label(288, y2, "RANGE:");
    if (fuelRange == fuelUnknown) std::snprintf(text, sizeof text, "-");
    else std::snprintf(text, sizeof text, "%u", (unsigned)fuelRange);
    value(355, y2, text);
    label((int16_t)(textEndX + 3), y2, fuelDistanceUnitLabel());
    // The GPS fix status is drawn only when range uses GPS speed (source 1).
    if (unitSettings.fuelRangeSpeedSource == 1) drawGpsFixStatus(450, y2);
}

}  // namespace

void drawEngineMonitorPage() {
    clearScreen();

    uint8_t egt = egtCount(), cht = chtCount();
    if (egt > 0) drawEgtGroup(0, 2450, 0, (uint8_t)(egt + cht));
    if (cht > 0) drawChtSection();
    if (egt > 0 || cht > 0) {
        // A missing engine data source crosses out the whole bar area, but the unit label is still
        // drawn.
        if (engineSourceAbsent()) crossOut(0, 150, 275, 270);
        drawText(260, 258, engineTempUnitLabel(), 8, alignLeft, colourLightGrey);
    }

    // This must run before the gauges, because its mode chooses their grid.
    uint8_t m = dialRow();

    Item items[7];
    bool oatMovedUp;
    uint8_t k = gaugeItems(items, oatMovedUp);
    for (uint8_t i = 0; i < k; i++) drawItem(items[i], smallGaugeSlot(m, k, i));

    // The header is drawn after gaugeItems, because oatMovedUp decides where the OAT goes.
    header(oatMovedUp);
    drawFuelWidget();
    fuelFigures();
    // The rule under the header is drawn last, so it stays on top of anything drawn before it.
    drawHSpan(0, 479, 31, colourLightGrey);
}
