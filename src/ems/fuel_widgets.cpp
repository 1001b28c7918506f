/*
 * Draws the fuel widget and provides the shared fuel-figure helpers. drawFuelWidget reads the fuel
 * arrangement once, picks a large layout on display page 5 or a compact one elsewhere, and calls
 * one layout function from the anonymous namespace. Each layout reads the flow globals, builds
 * Tank snapshots through tankOf, and draws captions, flow figures, level boxes and low bar gauges
 * at fixed screen coordinates. leftmostColumn is shared state that drawFuelWidget sets before any
 * flow figure is drawn. Cross-outs are drawn over the figures they void, and every large layout
 * ends with the fuel pressure bar when that display is enabled.
 */
#include "ems/fuel_widgets.h"

#include <climits>
#include <cstdio>
#include <cstring>

#include "ems/bar_gauge.h"
#include "ems/ecu_data.h"
#include "ems/fuel_flow.h"
#include "ems/fuel_readouts.h"
#include "ems/fuel_tanks.h"
#include "gfx/instrument_shapes.h"
#include "gfx/palette.h"
#include "gfx/primitives.h"
#include "gfx/text.h"
#include "gfx/value_box.h"
#include "platform/host_flags.h"
#include "platform/time_base.h"
#include "records/fuel_arrangement.h"
#include "records/records.h"
#include "records/setting_choices.h"
#include "records/working_state.h"

// With a zero size nothing is written, not even a terminator. In tenths the value is scaled at
// print time, so a level of 123 prints "12.3"; otherwise it prints "123".
void formatFuelLevel(char* text, size_t size, int32_t level) {
    if (size == 0) return;
    if (fuelLevelsInTenths()) std::snprintf(text, size, "%.1f", level * 0.1);
    else std::snprintf(text, size, "%d", (int)level);
}

void appendVolumeUnit(char* text, size_t size) {
    // strnlen never reads past size, so text with no terminator inside size gets nothing appended;
    // otherwise the label goes into the space left and snprintf truncates it.
    size_t used = strnlen(text, size);
    if (used < size) std::snprintf(text + used, size - used, "%s", fuelVolumeUnitLabel());
}

// A flow counts as on for any nonzero setting. With exactly one on, that flow is returned as is.
// With both on or both off, dualFlowMode 1 gives the difference and any other mode gives the sum.
// Example: f1 = 125 and f2 = 30 tenths give 95 (9.5) in mode 1, or 155 otherwise.
int32_t combinedFuelFlow() {
    int32_t f1 = fuelFlow1, f2 = fuelFlow2;
    bool on1 = unitSettings.flow1On != 0, on2 = unitSettings.flow2On != 0;
    if (on1 != on2) return on1 ? f1 : f2;
    return unitSettings.dualFlowMode == 1 ? f1 - f2 : f1 + f2;
}

namespace {

// These are the tank modes as tankOf compares them; a tank in any other mode is neither sender nor
// calculated.
enum : uint8_t { modeSender = 0, modeCalculated = 1 };

// Odd fuel unit indices are the gallon units and even ones are litres, so index 3 gives "G/hr" and
// "GALLONS".
bool gallons() { return fuelUnitIndex() % 2 == 1; }
const char* flowUnit() { return gallons() ? "G/hr" : "L/hr"; }
const char* unitWord() { return gallons() ? "GALLONS" : "LITRES"; }
bool fuelPressureShown() { return unitSettings.fuelPressureDisplay == 1; }

void label(int16_t x, int16_t y, const char* text, uint8_t align = alignLeft, uint8_t font = 8) {
    drawText(x, y, text, font, align, colourLightGrey);
}

// The compact forms keep their flows right of the strip's edge, however large.
int16_t leftmostColumn = 0;

// tenths is a flow in tenths per hour, printed with one decimal, so 125 becomes "12.5". The text
// is kept within columns leftmostColumn..screenWidth-1.
void flowText(int16_t x, int16_t y, int32_t tenths, uint8_t font, uint8_t align) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", tenths * 0.1);
    drawTextInColumns(x, y, text, sizeof text, font, align, colourWhite, leftmostColumn, screenWidth - 1);
}

// A snapshot of one tank for drawing, taken by tankOf from the level and fault globals and the
// unit settings.
struct Tank {
    uint8_t number;
    int32_t level, size, lowAlarm, lowCaution;
    bool failed, calculated, sender;
};

// Any number other than 1 gives tank 2.
Tank tankOf(uint8_t number) {
    if (number == 1)
        return {1, fuelLevel1, tankSize(1), unitSettings.tank1LowAlarm, unitSettings.tank1LowCaution,
                tank1SenderFault != 0, unitSettings.tank1Mode == modeCalculated, unitSettings.tank1Mode == modeSender};
    return {2, fuelLevel2, tankSize(2), unitSettings.tank2LowAlarm, unitSettings.tank2LowCaution,
            tank2SenderFault != 0, unitSettings.tank2Mode == modeCalculated, unitSettings.tank2Mode == modeSender};
}

// A level on its box (red below the low alarm, flashing; yellow below the low caution), or a
// flashing "FAIL" while the tank's sender has failed.
void levelText(const Tank& t, int16_t x, int16_t y, uint8_t font, ValueBox box) {
    if (t.failed) {
        // While the sender has failed the level is never shown. On frames where fastBlink is not 1
        // nothing is drawn, which makes FAIL flash.
        if (fastBlink != 1) return;
        // The first draw places the word so the red box can span textStartX..textEndX; the second
        // draw puts the word back over the fill.
        drawText(x, y, "FAIL", font, alignLeft, colourWhite);
        fillBox((int16_t)(textStartX - box.left), box.top, textEndX, box.bottom, colourRed);
        drawText(x, y, "FAIL", font, alignLeft, colourWhite);
        return;
    }
    char text[16];
    formatFuelLevel(text, sizeof text, t.level);
    // Passing INT32_MAX for both high limits leaves only the low alarm and low caution able to
    // colour the box.
    drawBoxedValue(x, y, text, font, alignLeft, limitState(t.level, t.lowAlarm, INT32_MAX, t.lowCaution, INT32_MAX),
                   box);
}

ValueBox rows(int16_t top, int16_t bottom, int8_t left = 2) { return ValueBox{top, bottom, left, 0}; }

// The tank's low bar; "CALC" in black on it for a calculated tank.
void tankBar(const Tank& t, int16_t x, int16_t y, int16_t width, int16_t height, int16_t calcX, int16_t calcY) {
    // drawLowBarGauge takes its input from the shared barGauge, so barGauge must be filled first
    // with this tank's level, size and low limits.
    barGauge = {x, y, (uint16_t)width, height, t.level, t.size, 0, t.lowAlarm, t.lowCaution, 0, 0};
    drawLowBarGauge();
    // CALC is drawn after the bar so that it sits on top of it.
    if (t.calculated) drawText(calcX, calcY, "CALC", 8, alignCentre, colourBlack);
}

bool flowsAbsent() { return engineDataAbsent(); }
// A calculated tank never depends on the engine data.
bool tankAbsent(const Tank& t) { return telmConnected == 0 && !t.calculated; }

void pressureBar(int16_t y) {
    if (fuelPressureShown()) drawFuelPressureBar(320, y, 80, 8, 1);
}

// ---- Large forms, on the engine page ----

void largeFlowAndTank(int32_t flow, const Tank& t) {
    label(288, 150, "FUEL");
    label(288, 165, "FLOW");
    flowText(430, 146, flow, 20, alignRight);
    label(440, 161, flowUnit());
    // A failed tank gets font 12 in a shorter box (194..212), where a level gets font 16 on
    // 189..216.
    if (t.failed) levelText(t, 420, 192, 12, rows(194, 212));
    else levelText(t, 420, 187, 16, rows(189, 216));
    label(288, 195, "FL");
    tankBar(t, 320, 195, 95, 16, 362, 196);
    // The cross-outs come after the figures so that they lie over them.
    if (flowsAbsent()) crossOut(290, 152, 470, 177);
    if (tankAbsent(t)) crossOut(290, 195, 470, 211);
    pressureBar(227);
}

void largeTwoFlows() {
    bool fp = fuelPressureShown();
    // With fuel pressure shown, both flow rows move up (the second from 230 to 200) and the labels
    // shorten to FF1 and FF2.
    int16_t y1 = fp ? 155 : 170, y2 = fp ? 200 : 230;
    label(290, 155, fp ? "FF1" : "FUEL FLOW 1");
    label(290, fp ? 200 : 215, fp ? "FF2" : "FUEL FLOW 2");
    flowText(420, y1, fuelFlow1, 20, alignRight);
    flowText(420, y2, fuelFlow2, 20, alignRight);
    label(440, fp ? 174 : 188, flowUnit());
    label(440, fp ? 219 : 248, flowUnit());
    if (flowsAbsent()) {
        crossOut(290, (int16_t)(y1 + 5), 470, (int16_t)(y1 + 30));
        crossOut(290, (int16_t)(y2 + 5), 470, (int16_t)(y2 + 30));
    }
    pressureBar(250);
}

void largeSingleFlow() {
    label(380, 170, "FUEL FLOW", alignCentre, 10);
    // Flow 1 is shown when its setting is nonzero; otherwise flow 2 is shown.
    flowText(415, 201, unitSettings.flow1On != 0 ? fuelFlow1 : fuelFlow2, 20, alignRight);
    label(450, 219, flowUnit(), alignCentre);
    if (flowsAbsent()) crossOut(320, 210, 460, 230);
    pressureBar(255);
}

void largeCombinedFlow() {
    // With fuel pressure shown, the combined figure moves up 10 and the two single flows move up
    // 19.
    int16_t up10 = fuelPressureShown() ? 10 : 0, up19 = fuelPressureShown() ? 19 : 0;
    flowText(420, (int16_t)(157 - up10), combinedFuelFlow(), 20, alignRight);
    label(460, (int16_t)(175 - up10), flowUnit(), alignCentre);
    label(290, (int16_t)(205 - up19), "FLOW 1");
    label(290, (int16_t)(235 - up19), "FLOW 2");
    flowText(380, (int16_t)(205 - up19), fuelFlow1, 12, alignLeft);
    flowText(380, (int16_t)(235 - up19), fuelFlow2, 12, alignLeft);
    label(460, (int16_t)(210 - up19), flowUnit(), alignCentre);
    label(460, (int16_t)(240 - up19), flowUnit(), alignCentre);
    // A single cross-out covers the combined figure and both single flows.
    if (flowsAbsent()) crossOut(290, (int16_t)(162 - up10), 470, (int16_t)(252 - up19));
    pressureBar(255);
}

// The two tank rows the two-tank widgets with flows share (rows move up 10 with fuel pressure).
void largeTankRows(int16_t up) {
    // up is 10 with fuel pressure shown and 0 otherwise. Each tank is crossed out on its own row
    // only.
    Tank t1 = tankOf(1), t2 = tankOf(2);
    label(288, (int16_t)(180 - up), "FL1");
    label(288, (int16_t)(206 - up), "FL2");
    levelText(t1, 414, (int16_t)(171 - up), 16, rows((int16_t)(173 - up), (int16_t)(199 - up)));
    levelText(t2, 414, (int16_t)(198 - up), 16, rows((int16_t)(200 - up), (int16_t)(226 - up)));
    tankBar(t1, 320, (int16_t)(181 - up), 80, 13, 362, (int16_t)(182 - up));
    tankBar(t2, 320, (int16_t)(207 - up), 80, 13, 362, (int16_t)(208 - up));
    if (tankAbsent(t1)) crossOut(290, (int16_t)(173 - up), 470, (int16_t)(199 - up));
    if (tankAbsent(t2)) crossOut(290, (int16_t)(200 - up), 470, (int16_t)(226 - up));
    pressureBar(230);
}

void largeTwoFlowsTwoTanks() {
    int16_t up = fuelPressureShown() ? 10 : 0;
    flowText(320, (int16_t)(145 - up), fuelFlow1, 16, alignCentre);
    flowText(408, (int16_t)(145 - up), fuelFlow2, 16, alignCentre);
    label(464, (int16_t)(153 - up), flowUnit(), alignCentre);
    if (flowsAbsent()) {
        crossOut(290, (int16_t)(150 - up), 350, (int16_t)(170 - up));
        crossOut(377, (int16_t)(150 - up), 437, (int16_t)(170 - up));
    }
    largeTankRows(up);
}

void largeCombinedFlowTwoTanks() {
    int16_t up = fuelPressureShown() ? 10 : 0;
    flowText(380, (int16_t)(146 - up), combinedFuelFlow(), 16, alignCentre);
    label(460, (int16_t)(155 - up), flowUnit(), alignCentre);
    if (flowsAbsent()) crossOut(350, (int16_t)(152 - up), 410, (int16_t)(172 - up));
    largeTankRows(up);
}

void largeSingleTank(const Tank& t) {
    // With fuel pressure shown, the caption and the unit word share row 165; otherwise the unit
    // word goes below the bar at 235.
    if (fuelPressureShown()) {
        label(340, 165, "FUEL LEVEL", alignCentre);
        label(435, 165, unitWord(), alignCentre);
    } else {
        label(380, 165, "FUEL LEVEL", alignCentre);
        label(380, 235, unitWord(), alignCentre);
    }
    levelText(t, 414, 195, 16, rows(197, 223, 1));
    tankBar(t, 290, 203, 110, 14, 345, 205);
    if (tankAbsent(t)) crossOut(290, 203, 470, 217);
    pressureBar(250);
}

void largeTwoTanks() {
    Tank t1 = tankOf(1), t2 = tankOf(2);
    label(380, 145, unitWord(), alignCentre);
    label(288, 167, "FL1");
    label(288, 211, "FL2");
    levelText(t1, 414, 159, 16, rows(161, 187));
    levelText(t2, 414, 203, 16, rows(205, 231));
    tankBar(t1, 320, 168, 80, 13, 362, 169);
    tankBar(t2, 320, 212, 80, 13, 362, 213);
    // If either tank is absent, the whole two-tank block is crossed out.
    if (tankAbsent(t1) || tankAbsent(t2)) crossOut(290, 160, 470, 233);
    pressureBar(250);
}

// ---- Compact forms, in the engine strip ----

void compactFlowAndTank(int32_t flow, const Tank& t) {
    // The compact layouts draw no cross-outs and no fuel pressure bar.
    label(342, 133, "FF");
    flowText(440, 122, flow, 16, alignRight);
    label(445, 133, flowUnit());
    levelText(t, 435, 154, 10, rows(156, 174));
    label(342, 157, "FL");
    tankBar(t, 368, 158, 59, 13, 397, 157);
}

void compactTwoFlows() {
    label(345, 130, "FF1");
    label(345, 155, "FF2");
    flowText(445, 125, fuelFlow1, 12, alignRight);
    flowText(445, 150, fuelFlow2, 12, alignRight);
    label(464, 130, flowUnit(), alignCentre);
    label(464, 155, flowUnit(), alignCentre);
}

void compactSingleFlow() {
    label(410, 125, "FUEL FLOW", alignCentre);
    flowText(435, 143, unitSettings.flow1On != 0 ? fuelFlow1 : fuelFlow2, 16, alignRight);
    label(460, 156, flowUnit(), alignCentre);
}

void compactCombinedFlow() {
    flowText(440, 117, combinedFuelFlow(), 16, alignRight);
    label(462, 130, flowUnit(), alignCentre);
    label(345, 148, "FLOW 1");
    label(345, 163, "FLOW 2");
    flowText(415, 148, fuelFlow1, 8, alignLeft);
    flowText(415, 163, fuelFlow2, 8, alignLeft);
}

// The two tank rows of the compact two-tank widgets with flows; bar height and rows by widget.
void compactTankRows(int16_t labelY1, int16_t labelY2, int16_t barY1, int16_t barY2, int16_t barHeight) {
    // The level boxes sit at fixed rows; only the labels and bars move by widget, and CALC sits
    // one row above each bar.
    Tank t1 = tankOf(1), t2 = tankOf(2);
    levelText(t1, 435, 137, 10, rows(139, 155));
    levelText(t2, 435, 158, 10, rows(160, 176));
    label(342, labelY1, "FL1");
    label(342, labelY2, "FL2");
    tankBar(t1, 372, barY1, 55, barHeight, 397, (int16_t)(barY1 - 1));
    tankBar(t2, 372, barY2, 55, barHeight, 397, (int16_t)(barY2 - 1));
}

void compactTwoFlowsTwoTanks() {
    flowText(368, 116, fuelFlow1, 10, alignCentre);
    flowText(424, 116, fuelFlow2, 10, alignCentre);
    label(464, 118, flowUnit(), alignCentre);
    compactTankRows(141, 162, 143, 164, 10);
}

void compactCombinedFlowTwoTanks() {
    flowText(400, 116, combinedFuelFlow(), 10, alignCentre);
    label(460, 118, flowUnit(), alignCentre);
    compactTankRows(140, 161, 141, 162, 13);
}

void compactSingleTank(const Tank& t) {
    label(410, 119, "FUEL LEVEL", alignCentre);
    label(410, 161, unitWord(), alignCentre);
    levelText(t, 435, 138, 10, rows(140, 156, 1));
    tankBar(t, 345, 142, 80, 12, 385, 143);
}

void compactTwoTanks() {
    Tank t1 = tankOf(1), t2 = tankOf(2);
    levelText(t1, 435, 122, 10, rows(124, 140));
    levelText(t2, 435, 154, 10, rows(156, 172));
    label(342, 125, "FL1");
    label(342, 157, "FL2");
    tankBar(t1, 372, 127, 55, 10, 399, 126);
    tankBar(t2, 372, 159, 55, 10, 399, 158);
    label(350, 141, unitWord());
}

}  // namespace

void drawFuelWidget() {
    // Page 5 gets the large layouts. leftmostColumn must be set before any layout runs, because
    // flowText reads it: 0 on the engine page, 341 in the strip.
    bool large = displayPage == 5;
    leftmostColumn = large ? 0 : 341;
    // The arrangement is read once, so every case test sees the same value.
    uint8_t arrangement = fuelArrangement;
    switch (arrangement) {
    case 0:
    case 1:
    case 12:
    case 13: {
        // 0 is flow 1 with tank 1, 1 is flow 2 with tank 2, and 12 and 13 are the combined flow
        // with tank 1 and tank 2.
        int32_t flow = arrangement == 0 ? fuelFlow1 : arrangement == 1 ? fuelFlow2 : combinedFuelFlow();
        Tank t = tankOf(arrangement == 0 || arrangement == 12 ? 1 : 2);
        if (large) largeFlowAndTank(flow, t);
        else compactFlowAndTank(flow, t);
        break;
    }
    case 2:
    case 3: {
        // Tank 1 is shown when it is in sender mode; otherwise tank 2 is shown, whatever tank 2's
        // mode is.
        Tank t = tankOf(unitSettings.tank1Mode == modeSender ? 1 : 2);
        if (large) largeSingleTank(t);
        else compactSingleTank(t);
        break;
    }
    case 4: large ? largeTwoTanks() : compactTwoTanks(); break;
    case 5:
    case 6: large ? largeSingleFlow() : compactSingleFlow(); break;
    case 7: large ? largeTwoFlows() : compactTwoFlows(); break;
    case 8: large ? largeCombinedFlow() : compactCombinedFlow(); break;
    case 10: large ? largeTwoFlowsTwoTanks() : compactTwoFlowsTwoTanks(); break;
    case 11:
    case 14: large ? largeCombinedFlowTwoTanks() : compactCombinedFlowTwoTanks(); break;
    default:
        // No flow and no tank to show: on the engine page the fuel pressure alone.
        if (large && fuelPressureShown()) {
            label(380, 185, "FUEL PRESSURE", alignCentre);
            drawFuelPressureBar(300, 210, 100, 8, 0);
        }
        break;
    }
}
