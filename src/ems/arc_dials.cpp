/*
 * Draws the manifold pressure and RPM 1 arc dials, the MAP box and the digital RPM readouts from
 * unitSettings and the live map and rpm values. Each dial builds an ArcScale from the settings;
 * drawArcBands maps the four limits onto the 160-degree sweep through arcOffset, and
 * arcNeedleAngle places the needle with the same mapping, so band edges and needle agree. The
 * readouts format the value, colour its box through state64 against the same scale, and cross
 * themselves out while their data source is missing, the dials and MAP readouts only on the engine
 * page (displayPage 5).
 */
#include "ems/arc_dials.h"

#include <cstdio>

#include "ems/ecu_data.h"
#include "ems/engine_speed.h"
#include "ems/manifold_pressure.h"
#include "gfx/instrument_shapes.h"
#include "gfx/palette.h"
#include "gfx/primitives.h"
#include "gfx/text.h"
#include "gfx/value_box.h"
#include "platform/host_flags.h"
#include "records/records.h"
#include "records/working_state.h"

namespace {

constexpr int16_t dialStart = 150;  // screen degrees
constexpr int16_t dialSweep = 160;
constexpr uint8_t enginePage = 5;

// Degrees from the start of the sweep, kept on it.
int32_t arcOffset(int64_t value, const ArcScale& s, int16_t sweep) {
    double span = (double)(s.max - s.min);
    double t = (double)(value - s.min) * sweep / span;
    // Written as !(t > 0) so a NaN also lands on 0.
    if (!(t > 0)) return 0;
    if (t >= sweep) return sweep;
    return (int32_t)t;
}

void band(int16_t cx, int16_t cy, int16_t radius, int16_t bandWidth, int32_t a0, int32_t a1, uint8_t colour,
          bool mirrored) {
    // A band whose end does not lie past its start is skipped, so limits given out of order leave
    // that band empty instead of drawing it backwards.
    if (a0 >= a1) return;
    if (mirrored) drawRadialTicksMirrored(cx, cy, bandWidth, radius, (int16_t)a0, (int16_t)a1, colour);
    else drawRadialTicks(cx, cy, bandWidth, radius, (int16_t)a0, (int16_t)a1, colour);
}

// Alarm is tested before caution, and the comparisons are strict, so a value equal to a limit
// stays in the inner state. Example: highCaution 5500, highAlarm 5800: 5600 and 5800 are caution,
// 5801 is alarm.
uint8_t state64(int64_t v, const ArcScale& s) {
    if (v < s.lowAlarm || v > s.highAlarm) return valueAlarm;
    if (v < s.lowCaution || v > s.highCaution) return valueCaution;
    return valueNormal;
}

bool onEnginePage() { return displayPage == enginePage; }

}  // namespace

void drawArcBands(int16_t cx, int16_t cy, int16_t radius, int16_t bandWidth, int16_t start, int16_t sweep,
                  const ArcScale& s, bool mirrored) {
    // An empty or reversed scale draws no bands, and arcOffset is never reached with a zero span.
    if (s.max <= s.min) return;
    // Example with min 0, max 6000, sweep 160: lowAlarm 600 gives 16 and highAlarm 5700 gives 152,
    // so the last red band runs from start + 152 to start + 160.
    int32_t la = arcOffset(s.lowAlarm, s, sweep), lc = arcOffset(s.lowCaution, s, sweep);
    int32_t hc = arcOffset(s.highCaution, s, sweep), ha = arcOffset(s.highAlarm, s, sweep);
    band(cx, cy, radius, bandWidth, start, start + la, colourRed, mirrored);
    band(cx, cy, radius, bandWidth, start + la, start + lc, colourYellow, mirrored);
    band(cx, cy, radius, bandWidth, start + lc, start + hc, colourGreen, mirrored);
    band(cx, cy, radius, bandWidth, start + hc, start + ha, colourYellow, mirrored);
    band(cx, cy, radius, bandWidth, start + ha, start + sweep, colourRed, mirrored);
}

int32_t arcNeedleAngle(int64_t value, const ArcScale& s, int16_t start, int16_t sweep) {
    // Same guard as drawArcBands: the needle rests at the start of the sweep.
    if (s.max <= s.min) return start;
    return start + arcOffset(value, s, sweep);
}

ArcScale mapScale() {
    return {unitSettings.mapDisplayMin, unitSettings.mapDisplayMax, unitSettings.mapLowAlarm,
            unitSettings.mapLowCaution, unitSettings.mapHighCaution, unitSettings.mapHighAlarm};
}

ArcScale rpmScale(uint8_t rpm) {
    // Only 1 selects RPM 1's settings; every other number reads RPM 2's.
    if (rpm == 1)
        return {unitSettings.rpm1DisplayMin, unitSettings.rpm1DisplayMax, unitSettings.rpm1LowAlarm,
                unitSettings.rpm1LowCaution, unitSettings.rpm1HighCaution, unitSettings.rpm1HighAlarm};
    return {unitSettings.rpm2DisplayMin, unitSettings.rpm2DisplayMax, unitSettings.rpm2LowAlarm,
            unitSettings.rpm2LowCaution, unitSettings.rpm2HighCaution, unitSettings.rpm2HighAlarm};
}

// A needle: white from the inner radius to the band, black across the band.
static void dialNeedle(int16_t cx, int16_t cy, int32_t a, int16_t inner, int16_t radius, int16_t bandWidth) {
    drawRadialThickLine(cx, cy, a, inner, radius - bandWidth, colourWhite);
    drawRadialThickLine(cx, cy, a, radius - bandWidth, radius, colourBlack);
}

void formatMap(char* text, int32_t size) {
    // With mapUnit 1 the stored value is shown divided by ten with one decimal (295 prints
    // "29.5"); any other unit prints it as a whole number.
    if (unitSettings.mapUnit == 1) std::snprintf(text, (size_t)size, "%.1f", map * 0.1);
    else std::snprintf(text, (size_t)size, "%d", (int)map);
}

const char* mapUnitLabel() { return unitSettings.mapUnit == 1 ? "\"Hg" : "mb"; }

uint8_t mapState() { return state64(map, mapScale()); }

// "MAP" at its label point, the value on its box (font 16 below the dial, 12 in the box), the unit
// after it; on the engine page crossed out over its area while the MAP data are missing (the
// strip has a cross of its own).
static void mapReadout(int16_t valueX, int16_t valueY, uint8_t font, uint8_t align, int16_t labelX, int16_t labelY,
                       int16_t unitX, int16_t unitY, const int16_t (&cross)[4]) {
    drawText(labelX, labelY, "MAP", 8, alignLeft, colourLightGrey);
    char text[16];
    formatMap(text, sizeof text);
    // The box height follows the font: 29 rows for font 16 below the dial, 20 for font 12 in the
    // box, its top two rows under valueY.
    int16_t boxRows = font == 16 ? 29 : 20;
    drawBoxedValue(valueX, valueY, text, font, align, mapState(),
                   ValueBox{(int16_t)(valueY + 2), (int16_t)(valueY + boxRows), 2, 0});
    drawText(unitX, unitY, mapUnitLabel(), 8, alignLeft, colourLightGrey);
    // The cross rectangle comes from the caller: {0, 35, 110, 140} for the dial, {185, 115, 245,
    // 140} for the box.
    if (onEnginePage() && mapDataAbsent()) crossOut(cross[0], cross[1], cross[2], cross[3]);
}

void drawMapDial(int16_t cx, int16_t cy, int16_t radius, int16_t bandWidth, int16_t labelX, int16_t labelY,
                 int16_t valueX, int16_t valueY, int16_t needleInner, int16_t unitX, int16_t unitY) {
    ArcScale s = mapScale();
    drawArcBands(cx, cy, radius, bandWidth, dialStart, dialSweep, s, false);
    dialNeedle(cx, cy, arcNeedleAngle(map, s, dialStart, dialSweep), needleInner, radius, bandWidth);
    mapReadout(valueX, valueY, 16, alignCentre, labelX, labelY, unitX, unitY, {0, 35, 110, 140});
}

void drawMapBox(int16_t valueX, int16_t valueY, int16_t labelX, int16_t labelY, int16_t unitX, int16_t unitY) {
    mapReadout(valueX, valueY, 12, alignRight, labelX, labelY, unitX, unitY, {185, 115, 245, 140});
}

void drawRpmDial(int16_t cx, int16_t cy, int16_t radius, int16_t bandWidth, int16_t needleInner) {
    ArcScale s = rpmScale(1);
    drawArcBands(cx, cy, radius, bandWidth, dialStart, dialSweep, s, false);
    dialNeedle(cx, cy, arcNeedleAngle(rpm1, s, dialStart, dialSweep), needleInner, radius, bandWidth);
    // The cross spans 50 pixels either side of the centre, rows 35 to 140.
    if (onEnginePage() && engineDataAbsent()) crossOut((int16_t)(cx - 50), 35, (int16_t)(cx + 50), 140);
}

// Display modes 0 and 1 show the readout; 2 and above hide it.
bool rpmShown(uint8_t rpm) { return (rpm == 1 ? unitSettings.rpm1DisplayMode : unitSettings.rpm2DisplayMode) < 2; }

bool rpmInPercent(uint8_t rpm) {
    return (rpm == 1 ? unitSettings.rpm1DisplayMode : unitSettings.rpm2DisplayMode) != 0;
}

void formatRpm(char* text, int32_t size, uint8_t rpm) {
    // The percent value is taken from rpm1Percent or rpm2Percent, the raw speed otherwise; the
    // long cast matches the %ld format.
    int32_t value = rpmInPercent(rpm) ? (rpm == 1 ? rpm1Percent : rpm2Percent) : (rpm == 1 ? rpm1 : rpm2);
    std::snprintf(text, (size_t)size, "%ld", (long)value);
}

uint8_t rpmState(uint8_t rpm) { return state64(rpm == 1 ? rpm1 : rpm2, rpmScale(rpm)); }

const char* rpmLabelField(uint8_t rpm) { return rpm == 1 ? unitSettings.rpm1Label : unitSettings.rpm2Label; }

// The readout's cross on its side of the twin tachometer; vx is the value's x.
static void crossReadout(int16_t vx, bool rightSide) {
    if (rightSide) {
        // With the MAP box shown, the first stroke ends at (vx + 5, 105) instead of (vx + 38,
        // 140).
        bool mapBox = unitSettings.mapDisplay != 0;  // the first stroke stops short of the MAP box
        drawThickLine((int16_t)(vx - 60), 40, (int16_t)(vx + (mapBox ? 5 : 38)), mapBox ? 105 : 140, colourRed);
        drawThickLine((int16_t)(vx - 60), 140, (int16_t)(vx + 38), 40, colourRed);
    } else {
        crossOut((int16_t)(vx - 40), 40, (int16_t)(vx + 57), 140);
    }
}

static void drawRpmReadout(uint8_t rpm, int16_t vx, int16_t vy, int16_t lx, int16_t ly, uint8_t align) {
    char text[24];
    formatRpm(text, sizeof text, rpm);
    drawBoxedValue(vx, vy, text, 16, align, rpmState(rpm), ValueBox{(int16_t)(vy + 2), (int16_t)(vy + 29), 1, 0});
    const char* label = rpmLabelField(rpm);
    const char* unit = rpmInPercent(rpm) ? "RPM %" : "RPM";
    bool rpm2Shown = rpmShown(2);
    // On display pages 1 and 4 the unit is drawn below the label only while RPM 2 is hidden; with
    // RPM 2 shown only the label appears, 10 rows above ly.
    if (rpm == 1 && (displayPage == 1 || displayPage == 4)) {
        // Beside the flight instruments the labels stand left-aligned next to the value.
        if (!rpm2Shown) {
            drawTextField(lx, (int16_t)(ly - 6), label, 7, 8, alignLeft, colourLightGrey);
            drawText(lx, (int16_t)(ly + 6), unit, 8, alignLeft, colourLightGrey);
        } else {
            drawTextField(lx, (int16_t)(ly - 10), label, 7, 8, alignLeft, colourLightGrey);
        }
    } else {
        // Everywhere else the label is centred 13 rows above ly and the unit centred on ly.
        drawTextField(lx, (int16_t)(ly - 13), label, 7, 8, alignCentre, colourLightGrey);
        drawText(lx, ly, unit, 8, alignCentre, colourLightGrey);
    }
    // RPM 1 on the right when RPM 2 POSITION is LEFT, RPM 2 on the right otherwise.
    bool rightSide = rpm == 1 ? unitSettings.rpm2Position == 1 : unitSettings.rpm2Position != 1;
    // RPM 1's readout is crossed only while RPM 2 is also shown and the engine data are absent;
    // RPM 2's whenever telmConnected is 0, whatever the ECU type.
    if (rpm == 1 ? rpm2Shown && engineDataAbsent() : telmConnected == 0) crossReadout(vx, rightSide);
}

void drawRpm1Readout(int16_t valueX, int16_t valueY, int16_t labelX, int16_t labelY, uint8_t align) {
    drawRpmReadout(1, valueX, valueY, labelX, labelY, align);
}

void drawRpm2Readout(int16_t valueX, int16_t valueY, int16_t labelX, int16_t labelY, uint8_t align) {
    drawRpmReadout(2, valueX, valueY, labelX, labelY, align);
}
