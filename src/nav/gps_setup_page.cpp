/*
 * Builds the GPS SETUP page out of the generic setup-page toolkit. It does this with a table of
 * rows that point at fields of unitSettings, name tables indexed by each stored choice, and
 * callbacks that decide which rows show from the serial ports currently assigned. The toolkit
 * saves the settings after every change and calls resolveGpsPorts when the page is left. A change
 * of GPS BAUD RATE also reaches the port straight away through gpsRateChanged.
 */
#include "nav/gps_setup_page.h"


#include "nav/nmea_link.h"
#include "records/persistence.h"
#include "records/records.h"
#include "records/serial_ports.h"
#include "records/setting_choices.h"

// Each name table is indexed by the stored choice value, so its length is one more than the row's
// .max.
static const char* const positionFormats[] = {"d\xB0m.mmm", "d\xB0m's.s", "d.dddd\xB0"};
static const char* const gpsSources[] = {"INTERNAL", "EXTERNAL - RS232 COM1", "EXTERNAL - RS232 COM2"};
static const char* const nmeaOutputs[] = {"OFF", "ON - RS232 COM1", "ON - RS232 COM2"};
static const char* const baudNames[baudRateCount] = {"1200",  "2400",  "4800",  "9600",  "14400",
                                                     "19200", "28800", "38400", "57600", "115200"};

// CDI SCALE in the distance unit that ASI UNIT gives navigation.
static const char* const* cdiScaleNames() {
    // One row per distance unit in the order statute miles, kilometres, nautical miles, picked by
    // speedUnitIndex; a column is the stored cdiScale.
    static const char* const names[3][4] = {
        {"1sm", "2sm", "5sm", "10sm"}, {"1km", "2km", "5km", "10km"}, {"1nm", "2nm", "5nm", "10nm"}};
    return names[speedUnitIndex()];
}

// Only 1 and 2 name a port: any other value (a recalled image) is the internal GPS, NMEA off.
static bool gpsExternal() { return serialPortOf(serialGps) != 0; }
// The code treats any nonzero GPS port as external.
static bool gpsInternal() { return !gpsExternal(); }
// The NMEA rate row needs both conditions, so it hides when the GPS is external even if an NMEA
// port is still set.
static bool nmeaRateShown() { return gpsInternal() && serialPortOf(serialNmea) != 0; }

// The port takes a new GPS BAUD RATE at once, connected or not.
static void gpsRateChanged() { setGpsPortBaud(gpsBaudRateValue()); }

// Rows with a .shown callback are hidden while it returns false; .when and .doc only describe that
// condition and the choices.
static const SetupRow gpsRows[] = {
    {.label = "POSITION FORMAT: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, positionFormat), .max = 2,
     .names = positionFormats},
    {.label = "EFIS CDI DISPLAY: ", .kind = rowOnOff, .field = SETUP_FIELD(unitSettings, efisCdiDisplay)},
    {.label = "CDI SCALE: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, cdiScale), .max = 3,
     .namesOf = cdiScaleNames, .doc = "1, 2, 5, 10 in the distance unit (sm, km or nm by ASI UNIT)"},
    {.label = "GPS: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, gpsSource), .max = 2, .names = gpsSources},
    {.label = "GPS BAUD RATE: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, gpsBaudRate), .max = 9,
     .names = baudNames, .shown = gpsExternal, .changed = gpsRateChanged,
     .doc = "1200, 2400, 4800, 9600, 14400, 19200, 28800, 38400, 57600, 115200; the GPS port takes it at once",
     .when = "GPS EXTERNAL"},
    {.label = "NMEA OUTPUT: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, nmeaOutput), .max = 2,
     .names = nmeaOutputs, .shown = gpsInternal, .when = "GPS INTERNAL"},
    {.label = "NMEA BAUD RATE: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, nmeaBaudRate), .max = 9,
     .names = baudNames, .shown = nmeaRateShown, .when = "GPS INTERNAL and NMEA OUTPUT on"},
};

// The GPS's port is read only after the NMEA call returns, so it reflects anything that call
// changed.
void resolveGpsPorts() {
    freeSerialPort(serialPortOf(serialNmea), serialNmea);
    freeSerialPort(serialPortOf(serialGps), serialGps);
}

// changed saves the settings after each edit; leave frees the ports on exit.
const SetupPage gpsSetup = {
    .title = "",
    .subtitle = "GPS SETUP",
    .rows = gpsRows,
    .parentRow = gpsSetupMenuCell,
    .changed = saveSettings,
    .leave = resolveGpsPorts,
    .rowCount = setupRowCount(gpsRows),
    .name = "gpsSetupPage",
    .handler = gpsSetupPage,
    .open = openGpsSetup,
    .reached = "main menu, cell 7",
    .doc = "leaving it frees the NMEA output's COM port, then the external GPS's, of the other functions (altitude "
           "encoder, transponder, UL POWER ECU); an NMEA output and a GPS on one port leave the GPS INTERNAL",
};

// A handler that sends control back to the shared setup-page loop with this page's table.
void gpsSetupPage() { runSetupPage(gpsSetup); }

void openGpsSetup() { openSetupPage(gpsSetupPage); }
