#include "ems/engine_strip.h"

#include <cstdio>

#include "ems/analog_inputs.h"
#include "ems/arc_dials.h"
#include "ems/bar_gauge.h"
#include "ems/ecu_data.h"
#include "ems/engine_scan.h"
#include "ems/fuel_widgets.h"
#include "ems/gauge_readings.h"
#include "ems/tc_bars.h"
#include "ems/thermocouples.h"
#include "gfx/instrument_shapes.h"
#include "gfx/palette.h"
#include "gfx/primitives.h"
#include "gfx/text.h"
#include "gfx/value_box.h"
#include "platform/time_base.h"
#include "records/records.h"
#include "records/working_state.h"

namespace {

constexpr int16_t stripLeft = 340, stripRight = 479;

void separator(int16_t y) { drawHSpan(stripLeft, stripRight, y, colourLightGrey); }

uint8_t stateColour(uint8_t state) {
    return state == valueAlarm ? colourRed : state == valueCaution ? colourYellow : colourWhite;
}

// A digital readout of the twin-engine top: label at x 344, value right-aligned at 465 in the
// colour of its limits, "%" after it in PERCENT mode.
void rpmLine(uint8_t rpm, int16_t y, bool label) {
    char text[24];
    if (label) drawTextField(344, y, rpmLabelField(rpm), 7, 8, alignLeft, colourLightGrey);
    formatRpm(text, sizeof text, rpm);
    drawText(465, y, text, 12, alignRight, stateColour(rpmState(rpm)));
    if (rpmInPercent(rpm)) drawText(469, y, "%", 8, alignLeft, colourLightGrey);
}

// Hobbs, maintenance and airframe time when neither engine speed nor MAP is shown.
void timesTop() {
    char text[16];
    drawText(345, 0, "Hobbs:", 8, alignLeft, colourLightGrey);
    std::snprintf(text, sizeof text, "%d.%d", (int)hobbsHours, (int)(hobbsHundredths / 10));
    drawText(430, 0, text, 8, alignLeft, colourWhite);
    drawText(345, 18, "Maint:", 8, alignLeft, colourLightGrey);
    std::snprintf(text, sizeof text, "%d", (int)maintenanceHours);
    drawBoxedValue(430, 18, text, 8, alignLeft,
                   maintenanceHours == 0 && maintenanceMinutes == 0 ? valueAlarm : valueNormal, fieldBox(18, 15));
    drawText(345, 36, "Airframe:", 8, alignLeft, colourLightGrey);
    std::snprintf(text, sizeof text, "%d", (int)airframeHours);
    drawBoxedValue(430, 36, text, 8, alignLeft, airframeHours == 0 && airframeMinutes == 0 ? valueAlarm : valueNormal,
                   fieldBox(36, 15));
}

void top() {
    bool mapOn = unitSettings.mapDisplay != 0, rpm1On = rpmShown(1);
    if (rpmShown(2)) {
        if (mapOn) {
            rpmLine(1, 0, true);
            rpmLine(2, 18, true);
            char text[16];
            drawText(344, 36, "MAP", 8, alignLeft, colourLightGrey);
            formatMap(text, sizeof text);
            drawText(450, 36, text, 12, alignRight, stateColour(mapState()));
            drawText(452, 36, mapUnitLabel(), 8, alignLeft, colourLightGrey);
        } else {
            drawText(344, 19, "RPM", 8, alignLeft, colourLightGrey);
            rpmLine(1, 4, true);
            rpmLine(2, 34, true);
        }
    } else if (mapOn && rpm1On) {
        drawMapBox(448, 31, 343, 35, 453, 35);
        drawRpm1Readout(479, 0, 343, 8, alignRight);
    } else if (mapOn) {
        drawMapDial(380, 33, 30, 4, 410, 3, 440, 20, 5, 455, 3);
    } else if (rpm1On) {
        drawRpmDial(380, 33, 30, 4, 1);
        drawRpm1Readout(436, 23, 420, 3, alignCentre);
    } else {
        timesTop();
    }
}

// One group at a time, EGT or CHT by the scan phase; a strip with one kind shows that one.
void thermocouples() {
    uint8_t egt = egtCount(), cht = chtCount();
    separator(180);
    if (egt == 0 && cht == 0) return;
    if (egt == 0) scanPhase = 1;
    else if (cht == 0) scanPhase = 0;
    if (scanPhase == 0) drawEgtGroup(344, 1200, 35, egt);
    else drawChtGroup(344, 1200, 35);
    drawText(460, 258, engineTempUnitLabel(), 8, alignLeft, colourLightGrey);
}

// A strip bar on row y: the bar at x 378, 55 wide; label left of it, value and unit right.
void stripBar(const GaugeReading& r, int16_t y, bool volts) {
    barGauge = {378, y, 55, 10, r.value, r.max, r.min, r.lowAlarm, r.lowCaution, r.highCaution, r.highAlarm};
    drawBarGauge();
    // A label as long as its field allows stays left of the bar, right of the strip's edge.
    if (volts) drawTextInColumns(362, (int16_t)(y - 3), r.label, sizeof r.label, 8, alignCentre, colourLightGrey, 341, 377);
    else drawTextInColumns(359, (int16_t)(y - 2), r.label, sizeof r.label, 8, alignCentre, colourLightGrey, 341, 377);
    drawBoxedValue(459, (int16_t)(y - 11), r.text, 9, alignCentre, r.state,
                   ValueBox{(int16_t)(y - 9), (int16_t)(y + 5), 2, 0});
    drawText(459, (int16_t)(y + 4), r.unit, 8, alignCentre, colourLightGrey);
}

GaugeReading stripReading(uint8_t slot) {
    uint8_t mode = analogInputMode(slot);
    GaugeReading r = analogGaugeReading(slot, mode);
    // The strip has room for whole amperes only.
    if (mode == inputCurrent) std::snprintf(r.text, sizeof r.text, "%d", (int)current[slot]);
    return r;
}

// Analog channels two at a time, every 30 rows; with three or four the pairs alternate with the
// slow blink. Without analog channels, the volts and (OAT DISPLAY ON) the OAT.
void bars() {
    uint8_t slots[4];
    uint8_t n = analogChannelsInUse(slots);
    if (n == 0) {
        stripBar(voltsReading(), 66, true);
        if (unitSettings.oatDisplay != 0) stripBar(oatReading(), 96, false);
        return;
    }
    if (n == 1) {
        stripBar(stripReading(slots[0]), 81, false);
        return;
    }
    uint8_t first = n > 2 && slowBlink == 1 ? 2 : 0;
    if (n - first == 1) {
        stripBar(stripReading(slots[first]), 81, false);
        return;
    }
    stripBar(stripReading(slots[first]), 66, false);
    stripBar(stripReading(slots[first + 1]), 96, false);
}

}  // namespace

void drawEngineStrip() {
    top();
    separator(55);
    thermocouples();
    separator(115);
    drawFuelWidget();
    bars();
    if (engineSourceAbsent()) crossOut(370, 25, 450, 246);
}
