/*
 * Shows the raw value of each sensor input as two views of readout lines, drawn from static tables
 * through the setup toolkit's setupReadoutText. Each table entry is either a format bound to a
 * record field (LINE) or a function that writes its own text (COMPUTED). sensorInfoPage draws the
 * view chosen by sensorInfoView on every call, then reads and clears keyCode to switch views or
 * leave. openSensorInfo resets the view to 0 before opening the page.
 */
#include "efis/sensor_info.h"

#include <cstdio>

#include "airdata/airdata.h"
#include "airdata/sensor_readings.h"
#include "records/records.h"
#include "records/sensor_inputs.h"

uint8_t sensorInfoView;

static constexpr int16_t rightColumn = 220;
// Rows are 18 pixels apart starting at 50, so row 10 lands at 230.
static constexpr int16_t rowY(int16_t r) { return (int16_t)(50 + 18 * r); }

static void staticText(char* out, size_t size) {
    // Divides pressure by 100 and temperature by 10, so readings of 101325 and 215 print as
    // 1013.25mb and 21.5.
    std::snprintf(out, size, "STATIC: %.2fmb %.1f\xB0" "C", liveStaticPressure / 100.0, liveStaticTemperature / 10.0);
}
static void pitotText(char* out, size_t size) {
    std::snprintf(out, size, "PITOT: %.2fmb %.1f\xB0" "C", livePitotPressure / 100.0, livePitotTemperature / 10.0);
}
static void accelerometerText(char* out, size_t size) {
    // Prints the raw count and scaled g for each axis, then the overall g force.
    std::snprintf(out, size, "X: %d %0.2fg   Y: %d %0.2fg   Z: %d %0.2fg        GF:%.1fg", (int)accelRawX, (double)accelGX,
                  (int)accelRawY, (double)accelGY, (int)accelRawZ, (double)accelGZ, (double)gForce);
}

// Both macros fix font 8, align 1 and colour 15, so every line shares one style; they are
// undefined after the tables.
#define LINE(column, r, text, record, field) \
    {.x = column, .y = rowY(r), .font = 8, .align = 1, .colour = 15, .format = text, .value = SETUP_FIELD(record, field)}
#define COMPUTED(column, r, fn) {.x = column, .y = rowY(r), .font = 8, .align = 1, .colour = 15, .text = fn}

// Gaps in the row numbers group the lines. OAT is bound with SETUP_VALUE rather than through the
// sensorInputs record.
static const SetupReadout inputsView[] = {
    COMPUTED(0, 0, staticText),
    COMPUTED(0, 1, pitotText),
    LINE(0, 3, "RPM 1: %d", sensorInputs, rpm1Raw),
    LINE(0, 4, "RPM 2: %d", sensorInputs, rpm2Raw),
    LINE(0, 6, "FUEL FLOW 1: %d", sensorInputs, flow1Raw),
    LINE(0, 7, "FUEL FLOW 2: %d", sensorInputs, flow2Raw),
    LINE(0, 8, "FUEL LEVEL 1: %d", sensorInputs, tank1Raw),
    LINE(0, 9, "FUEL LEVEL 2: %d", sensorInputs, tank2Raw),
    LINE(0, 10, "FUEL PRESSURE: %d", sensorInputs, fuelPressureRaw),
    LINE(rightColumn, 0, "VOLTS: %d", sensorInputs, voltsRaw),
    LINE(rightColumn, 1, "CURRENT: %d", sensorInputs, currentRaw),
    {.x = rightColumn, .y = rowY(3), .font = 8, .align = 1, .colour = 15, .format = "OAT: %d", .value = SETUP_VALUE(oatRaw)},
    LINE(rightColumn, 4, "MAP: %d", sensorInputs, mapRaw),
    LINE(rightColumn, 6, "OIL TEMPERATURE: %d", sensorInputs, analogRaw[0]),
    LINE(rightColumn, 7, "OIL PRESSURE: %d", sensorInputs, analogRaw[1]),
    LINE(rightColumn, 9, "AUX 1/CHT 1: %d", sensorInputs, analogRaw[2]),
    LINE(rightColumn, 10, "AUX 2/CHT 2: %d", sensorInputs, analogRaw[3]),
};

// Twelve channels sit in two columns of six, with the cold-junction reading and the accelerometer
// line below.
static const SetupReadout thermocoupleView[] = {
    LINE(0, 0, "TC CHANNEL 1: %d", sensorInputs, tcRaw[0]),
    LINE(0, 1, "TC CHANNEL 2: %d", sensorInputs, tcRaw[1]),
    LINE(0, 2, "TC CHANNEL 3: %d", sensorInputs, tcRaw[2]),
    LINE(0, 3, "TC CHANNEL 4: %d", sensorInputs, tcRaw[3]),
    LINE(0, 4, "TC CHANNEL 5: %d", sensorInputs, tcRaw[4]),
    LINE(0, 5, "TC CHANNEL 6: %d", sensorInputs, tcRaw[5]),
    LINE(rightColumn, 0, "TC CHANNEL 7: %d", sensorInputs, tcRaw[6]),
    LINE(rightColumn, 1, "TC CHANNEL 8: %d", sensorInputs, tcRaw[7]),
    LINE(rightColumn, 2, "TC CHANNEL 9: %d", sensorInputs, tcRaw[8]),
    LINE(rightColumn, 3, "TC CHANNEL 10: %d", sensorInputs, tcRaw[9]),
    LINE(rightColumn, 4, "TC CHANNEL 11: %d", sensorInputs, tcRaw[10]),
    LINE(rightColumn, 5, "TC CHANNEL 12: %d", sensorInputs, tcRaw[11]),
    LINE(0, 7, "CJC TEMPERATURE: %d\xB0" "C", sensorInputs, cjcRaw),
    COMPUTED(0, 9, accelerometerText),
};

#undef LINE
#undef COMPUTED

void sensorInfoPage() {
    drawTitleBar("", "SENSOR INFO");
    // Any value other than 0 or 1 in the global falls back to the first view.
    if (sensorInfoView > 1) sensorInfoView = 0;
    const SetupReadout* lines = sensorInfoView == 0 ? inputsView : thermocoupleView;
    size_t count = sensorInfoView == 0 ? sizeof inputsView / sizeof inputsView[0]
                                       : sizeof thermocoupleView / sizeof thermocoupleView[0];
    for (size_t i = 0; i < count; i++) {
        char text[96];
        setupReadoutText(lines[i], text, sizeof text);
        drawPageLine(lines[i].x, lines[i].y, text, lines[i].font, lines[i].align, lines[i].colour);
    }
    drawSetupKeys(setupKeyBack);

    // keyCode is cleared before acting so each key is handled once. Key 1 leaves to the main
    // screen, 2 returns to main menu cell 16, and 7 or 8 flip between the two views; any other key
    // is dropped.
    uint8_t key = keyCode;
    keyCode = 0;
    switch (key) {
    case 1: exitToMainScreen(); break;
    case 2: backToMainMenu(16); break;
    case 7:
    case 8: sensorInfoView = sensorInfoView == 0 ? 1 : 0; break;
    default: break;
    }
}

void openSensorInfo() {
    // Every opening starts on the inputs view.
    sensorInfoView = 0;
    openSetupPage(sensorInfoPage);
}

// Registers the page without rows; it draws itself through its handler.
const SetupPage sensorInfoEntry = {
    .subtitle = "SENSOR INFO",
    .parentRow = 16,
    .name = "sensorInfoPage",
    .handler = sensorInfoPage,
    .open = openSensorInfo,
    .reached = "main menu, cell 16",
    .doc = "the raw readings; the knob switches between the pressure, engine and fuel inputs and the "
           "thermocouples, cold junction and accelerometer (sensorInfoView)",
};
