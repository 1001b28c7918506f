/*
 * Defines ALTITUDE SETUP as a table of rows run by the setup toolkit. The rows cover units, the
 * density altitude switch, the altitude calibration offset, and the encoder's serial output,
 * protocol and resolution. The protocol, resolution and encoder test rows show only while SERIAL
 * OUTPUT is not OFF. The calibration row saves the calibration on each change, and the page saves
 * it again on leaving. Other rows save through saveSettings.
 */
#include "efis/altitude_setup.h"

#include <cstdio>

#include "airdata/sensor_readings.h"
#include "efis/encoder_test.h"
#include "records/persistence.h"
#include "records/records.h"
#include "records/serial_ports.h"

static const char* const altitudeUnits[] = {"ft", "m"};
static const char* const pressureUnits[] = {"mb", "inHg"};
// These names are indexed by altEncoderOutput, which runs 0..2 as its row's max allows.
static const char* const outputNames[] = {"OFF", "ON - RS232 COM1", "ON - RS232 COM2"};
// There are six names for protocol values 0..5.
static const char* const protocolNames[] = {"GARMIN AT",      "MAGELLAN",     "NORTHSTAR/GARMIN",
                                            "TRIMBLE/GARMIN", "QEL AVIONICS", "MICROAIR"};
static const char* const resolutionNames[] = {"1ft", "10ft", "25ft", "100ft"};

static bool encoderOn() { return unitSettings.altEncoderOutput != 0; }

static void calibrationText(char* out, size_t size) {
    // Shows the signed offset beside the live uncorrected pressure altitude, e.g. offset 5 at 1200
    // ft reads "+5 1200ft".
    std::snprintf(out, size, "%+d %ldft", (int)calibration.altitudeOffset, (long)pressureAltitudeFt);
}

// The row order fixes indices: the encoder test is row 7, which altitudeRowEncoderTest in the
// header names.
static const SetupRow altitudeRows[] = {
    {.label = "ALTITUDE UNIT: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, altitudeUnit), .max = 1, .names = altitudeUnits},
    {.label = "PRESSURE UNIT: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, pressureUnit), .max = 1, .names = pressureUnits},
    {.label = "EFIS DENSITY ALTITUDE: ", .kind = rowOnOff, .field = SETUP_FIELD(unitSettings, densityAltitudeDisplay)},
    {.label = "ALTITUDE CALIBRATION FACTOR: ", .kind = rowNumber, .field = SETUP_FIELD(calibration, altitudeOffset),
     .min = -126, .max = 126, .step = 1, .format = calibrationText, .end = endStop, .changed = saveCalibration,
     .suffix = "ft", .doc = "-126..126 ft, stops; shown with the pressure altitude"},
    {.label = "SERIAL OUTPUT: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, altEncoderOutput), .max = 2, .names = outputNames},
    {.label = "SERIAL PROTOCOL: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, altEncoderProtocol), .max = 5,
     .names = protocolNames, .shown = encoderOn, .when = "SERIAL OUTPUT not OFF"},
    {.label = "SERIAL RESOLUTION: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, altEncoderResolution), .max = 3,
     .names = resolutionNames, .shown = encoderOn, .when = "SERIAL OUTPUT not OFF"},
    {.label = "TEST ALTITUDE ENCODER", .kind = rowAction, .action = openEncoderWarning, .shown = encoderOn,
     .doc = "push: the encoder test warning", .when = "SERIAL OUTPUT not OFF"},
};

void leaveAltitudeSetup() {
    // The encoder's COM port is looked up from serialEncoder and freed, then the calibration is
    // stored.
    freeSerialPort(serialPortOf(serialEncoder), serialEncoder);
    saveCalibration();
}

// parentRow 0 returns to cell 0 of the EFIS setup menu, the cell that opens this page.
const SetupPage altitudeSetup = {
    .title = "EFIS SETUP",
    .subtitle = "ALTITUDE SETUP",
    .rows = altitudeRows,
    .parentSlot = &efisSetupMenuHandler,
    .parentRow = 0,
    .changed = saveSettings,
    .leave = leaveAltitudeSetup,
    .rowCount = setupRowCount(altitudeRows),
    .name = "altitudeSetupPage",
    .handler = altitudeSetupPage,
    .open = openAltitudeSetup,
    .reached = "EFIS setup menu, cell 0",
    .doc = "leaving it frees the encoder's COM port of the transponder, GPS, NMEA output and UL POWER ECU",
};

void altitudeSetupPage() { runSetupPage(altitudeSetup); }

void openAltitudeSetup() { openSetupPage(altitudeSetupPage); }
