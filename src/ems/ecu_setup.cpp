/*
 * Builds the ECU SETUP page as a table of rows that a shared setup toolkit runs. A TYPE choice
 * comes first, and the rows after it appear only for the type, and for ROTAX the connection, that
 * uses them. Each row names a unitSettings field, the highest index it may take and the names
 * printed for each value. The visibility tests read unitSettings, so which rows appear follows the
 * current TYPE and CONNECT values. The page descriptor ties the rows to saveSettings, draws the
 * ROTAX box or the UL POWER link readings, and on leaving hands the serial port to the ECU through
 * claimEcuPort.
 */
#include "ems/ecu_setup.h"

#include <cstdio>

#include "ems/ecu_data.h"
#include "gfx/palette.h"
#include "gfx/primitives.h"
#include "gfx/text.h"
#include "records/persistence.h"
#include "records/records.h"
#include "records/serial_ports.h"

static const char* const ecuTypes[] = {"NONE", "ROTAX 912iS", "UL POWER"};
static const char* const connections[] = {"TELM", "DIRECT"};
static const char* const lanes[] = {"LANE A", "LANE B"};
static const char* const temperatureUnits[] = {"\xB0" "C", "\xB0" "F"};
static const char* const ports[] = {"COM1", "COM2"};

// These values match the indices of the name tables: 1 is "ROTAX 912iS" and 2 is "UL POWER" in
// ecuTypes, and 1 is "DIRECT" in connections.
enum : uint8_t { ecuRotax = 1, ecuUlPower = 2, connectDirect = 1 };

// A type past the names (a recalled image) shows its rows as NONE.
static bool rotax() { return unitSettings.ecuType == ecuRotax; }
// LANE is offered only when a ROTAX is read directly, because a TELM connection never asks for a
// lane.
static bool rotaxDirect() { return rotax() && unitSettings.ecuConnect == connectDirect; }
static bool ulPower() { return unitSettings.ecuType == ecuUlPower; }

// Each row's .max is the highest index, so it is one less than its name count; for example, TYPE
// has max 2 over three names.
static const SetupRow ecuRows[] = {
    {.label = "TYPE: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, ecuType), .max = 2, .names = ecuTypes},
    {.label = "CONNECT: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, ecuConnect), .max = 1,
     .names = connections, .shown = rotax, .when = "TYPE ROTAX 912iS"},
    {.label = "LANE: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, ecuLane), .max = 1, .names = lanes,
     .shown = rotaxDirect, .when = "TYPE ROTAX 912iS, CONNECT DIRECT"},
    {.label = "ECU/AIR TEMP: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, ecuTempUnit), .max = 1,
     .names = temperatureUnits, .shown = ulPower, .when = "TYPE UL POWER"},
    {.label = "RS232 PORT: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, ecuPort), .max = 1, .names = ports,
     .shown = ulPower, .when = "TYPE UL POWER"},
};

// The ROTAX box, or what a UL POWER link reports (no such link is part of the simulator: 0).
static void drawEcuExtras() {
    if (rotax()) {
        fillBox(290, 190, 450, 235, colourRed);
        drawText(370, 197, "ROTAX", 16, 0, colourWhite);
    } else if (ulPower()) {
        char text[40];
        // snprintf cuts the text to the 40-byte buffer, so a large pressure value cannot overrun
        // it.
        std::snprintf(text, sizeof text, "STATIC PRESSURE: %dmB", (int)ulPowerStaticPressure);
        drawPageLine(100, 104, text, 8, 1, colourWhite);
        std::snprintf(text, sizeof text, "SERIAL VER: %d", (int)ulPowerSerialVersion);
        drawPageLine(100, 122, text, 8, 1, colourWhite);
    }
}

// Passes the port currently assigned to the ECU together with the ECU's own id, so the ECU is the
// function that keeps the port.
void claimEcuPort() { freeSerialPort(serialPortOf(serialEcu), serialEcu); }

const SetupPage ecuSetup = {
    .title = "EMS SETUP",
    .subtitle = "ECU SETUP",
    .rows = ecuRows,
    .parentSlot = &emsSetupMenuHandler,
    .parentRow = 11,
    .changed = saveSettings,
    .leave = claimEcuPort,
    .rowCount = setupRowCount(ecuRows),
    .draw = drawEcuExtras,
    .name = "ecuSetupPage",
    .handler = ecuSetupPage,
    .open = openEcuSetup,
    .reached = "EMS setup menu, cell 11",
    .doc = "ROTAX 912iS shows a red ROTAX box; UL POWER shows STATIC PRESSURE and SERIAL VER as its link reports "
           "them (0: no link in the simulator), and leaving the page gives its port to the ECU: an encoder output, "
           "transponder, external GPS or NMEA output on that port is switched off",
};

void ecuSetupPage() { runSetupPage(ecuSetup); }

void openEcuSetup() { openSetupPage(ecuSetupPage); }
