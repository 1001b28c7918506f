/*
 * Draws the MIN/MAX window each time its handler runs, and takes its soft keys. minMaxOverlay
 * clears a framed box, then three drawers fill it from the min/max record. The flight column sits
 * at x 30 and the engine column at x 265; both grow downward from row 40, one line per shown
 * value. The thermocouple grid starts at row 155. Which lines appear depends on the unit settings
 * at the moment of drawing, so a changed setting shows on the next frame. Key 1 closes the window
 * and key 2 resets the record, which the next frame then draws.
 */
#include "ui/min_max_overlay.h"

#include <cstdio>

#include "airdata/oat_text.h"
#include "ems/arc_dials.h"
#include "ems/gauge_readings.h"
#include "ems/thermocouples.h"
#include "gfx/palette.h"
#include "gfx/primitives.h"
#include "gfx/text.h"
#include "records/records.h"
#include "records/setting_choices.h"
#include "ui/kit/page.h"
#include "ui/kit/setup_toolkit.h"
#include "ui/min_max.h"

namespace {

// Lines are 15 pixels apart, so the eighth line of a column lands at y 145, just above the
// thermocouple grid at 155.
constexpr int16_t rowStep = 15;
constexpr int16_t firstRow = 40;
constexpr int16_t tcFirstRow = 155;

// One line: its label in silver, its value in white further right.
void drawLine(int16_t x, int16_t valueX, int16_t y, const char* label, const char* value) {
    drawText(x, y, label, 8, 1, colourLightGrey);
    drawText(valueX, y, value, 8, 1, colourWhite);
}

void drawFlightColumn() {
    constexpr int16_t x = 30, valueX = 175;
    int16_t y = firstRow;
    char label[32], value[32];
    // Each line() call draws whatever the label and value buffers hold, then moves y down one
    // step. Every snprintf pair must therefore come before its line() call.
    auto line = [&]() {
        drawLine(x, valueX, y, label, value);
        y = (int16_t)(y + rowStep);
    };
    std::snprintf(label, sizeof label, "ALTITUDE (%s):", altitudeUnitLabel());
    std::snprintf(value, sizeof value, "%ld", (long)minMax.maxAltitude);
    line();
    std::snprintf(label, sizeof label, "AIRSPEED (%s):", speedUnitLabel());
    std::snprintf(value, sizeof value, "%d", (int)minMax.maxIas);
    line();
    std::snprintf(label, sizeof label, "VOLTS: (V)");
    // Volts are stored in tenths: a stored 138 prints as 13.8.
    std::snprintf(value, sizeof value, "%.1f/%.1f", minMax.minVolts * 0.1, minMax.maxVolts * 0.1);
    line();
    std::snprintf(label, sizeof label, "OAT (%s):", oatUnitLabel());
    std::snprintf(value, sizeof value, "%d/%d", (int)minMax.minOat, (int)minMax.maxOat);
    line();
    std::snprintf(label, sizeof label, "GPS GS (%s):", speedUnitLabel());
    std::snprintf(value, sizeof value, "%d", (int)minMax.maxGroundSpeed);
    line();
    if (unitSettings.gForceDisplay == 1) {
        std::snprintf(label, sizeof label, "GF (G):");
        std::snprintf(value, sizeof value, "%.1f/%.1f", (double)minMax.minG, (double)minMax.maxG);
        line();
    }
    if (unitSettings.fuelPressureDisplay == 1) {
        uint8_t unit = unitSettings.fuelPressureChannel.unit;
        std::snprintf(label, sizeof label, "FUEL P (%s):", pressureUnitLabel(unit));
        // Pressure unit 1 prints as a whole number. Any other unit is stored in tenths and printed
        // with one decimal, e.g. 452 as 45.2.
        if (unit == 1) std::snprintf(value, sizeof value, "%d", (int)minMax.maxFuelPressure);
        else std::snprintf(value, sizeof value, "%.1f", minMax.maxFuelPressure * 0.1);
        line();
    }
}

// The analog input of a slot in its mode: label, unit and highest (or, for a current, lowest and
// highest) value.
bool analogLine(uint8_t slot, uint8_t mode, char* label, size_t labelSize, char* value, size_t valueSize) {
    // The reading supplies only the label and unit text for the slot; the printed values come from
    // the min/max record.
    GaugeReading reading = analogGaugeReading(slot, mode);
    switch (mode) {
    case 1: {  // PRESSURE
        uint8_t unit = unitSettings.pressureChannels[slot].unit;
        std::snprintf(label, labelSize, "%s (%s):", reading.label, pressureUnitLabel(unit));
        if (unit == 1) std::snprintf(value, valueSize, "%d", (int)minMax.maxPressure[slot]);
        else std::snprintf(value, valueSize, "%.1f", minMax.maxPressure[slot] * 0.1);
        return true;
    }
    case 2:  // TEMPERATURE
        std::snprintf(label, labelSize, "%s (%s):", reading.label, engineTempUnitLabel());
        std::snprintf(value, valueSize, "%d", (int)minMax.maxTemperature[slot]);
        return true;
    case 3:  // CURRENT
        std::snprintf(label, labelSize, "CH3 (A):");
        std::snprintf(value, valueSize, "%d/%d", (int)minMax.minCurrent[slot], (int)minMax.maxCurrent[slot]);
        return true;
    case 4:  // GENERIC
        std::snprintf(label, labelSize, "%s (%s):", reading.label, reading.unit);
        std::snprintf(value, valueSize, "%d", (int)minMax.maxGeneric[slot]);
        return true;
    // Any other mode gives no line; the caller then skips it without moving y down.
    default: return false;
    }
}

void drawEngineColumn() {
    constexpr int16_t x = 265, valueX = 395;
    int16_t y = firstRow;
    char label[40], value[32];
    auto line = [&]() {
        drawLine(x, valueX, y, label, value);
        y = (int16_t)(y + rowStep);
    };
    for (uint8_t rpm = 1; rpm <= 2; rpm++) {
        if (!rpmShown(rpm)) continue;
        char name[8];
        // The gauge's name, up to 7 characters from its label field, starts the RPM caption.
        copyFieldText(name, sizeof name, rpmLabelField(rpm), 7);
        std::snprintf(label, sizeof label, "%s%s", name, rpmInPercent(rpm) ? " RPM (%):" : " RPM:");
        std::snprintf(value, sizeof value, "%ld", (long)(rpm == 1 ? minMax.maxRpm1 : minMax.maxRpm2));
        line();
    }
    if (unitSettings.mapDisplay == 1) {
        std::snprintf(label, sizeof label, "MAP (%s):", mapUnitLabel());
        // MAP unit 1 is stored in tenths and printed with one decimal; other units print as whole
        // numbers.
        if (unitSettings.mapUnit == 1)
            std::snprintf(value, sizeof value, "%.1f/%.1f", minMax.minMap * 0.1, minMax.maxMap * 0.1);
        else
            std::snprintf(value, sizeof value, "%d/%d", (int)minMax.minMap, (int)minMax.maxMap);
        line();
    }
    // Oil temperature only as a temperature, oil pressure only as a pressure; the AUX inputs in any mode.
    const uint8_t modes[4] = {unitSettings.oilTempInputMode, unitSettings.oilPressInputMode,
                              unitSettings.aux1InputMode, unitSettings.aux2InputMode};
    // The slot index matches the modes array: 0 is oil temperature, 1 oil pressure, 2 and 3 the
    // AUX inputs.
    for (uint8_t slot = 0; slot < 4; slot++) {
        if (slot == 0 && modes[0] != 2) continue;
        if (slot == 1 && modes[1] != 1) continue;
        if (analogLine(slot, modes[slot], label, sizeof label, value, sizeof value)) line();
    }
    if (unitSettings.currentDisplay == 1) {
        std::snprintf(label, sizeof label, "AMPS (A):");
        std::snprintf(value, sizeof value, "%d/%d", (int)minMax.minMainCurrent, (int)minMax.maxMainCurrent);
        line();
    }
}

// The thermocouples, EGTs then CHTs, four to a column. The counts are bounded to the twelve
// channels the record holds.
void drawThermocouples() {
    uint8_t egts = egtCount(), chts = chtCount();
    char label[24], value[16];
    for (uint8_t i = 0; i < egts + chts && i < thermocoupleChannels; i++) {
        bool egt = i < egts;
        int16_t x = (int16_t)(30 + 140 * (i / 4)), y = (int16_t)(tcFirstRow + rowStep * (i % 4));
        // CHTs are numbered from 1 after the EGTs: with 4 EGTs, i = 4 prints as CHT 1.
        std::snprintf(label, sizeof label, "%s %d (%s):", egt ? "EGT" : "CHT", egt ? i + 1 : i - egts + 1,
                      engineTempUnitLabel());
        std::snprintf(value, sizeof value, "%d", (int)minMax.maxTc[i]);
        drawLine(x, (int16_t)(x + 90), y, label, value);
    }
}

}  // namespace

void minMaxOverlay() {
    overlayCountdown = overlayOpenTime;  // open until EXIT
    fillBox(11, 11, 469, 228, colourBlack);
    drawFrame(10, 10, 470, 227, colourWhite);
    drawText(240, 15, "MIN/MAX", 10, 0, colourRed);
    drawFlightColumn();
    drawEngineColumn();
    drawThermocouples();
    drawOverlayFrame("MIN/MAX", "EXIT", "RESET", "", "", "");

    // The key is taken and cleared at once, so each press acts in this frame only.
    uint8_t key = keyCode;
    keyCode = 0;
    switch (key) {
    // EXIT zeroes the countdown that the top of each frame otherwise refills. RESET leaves the
    // window open, and the next frame shows the restarted values.
    case 1: overlayCountdown = 0; break;
    case 2: resetMinMax(); break;
    default: break;
    }
}
