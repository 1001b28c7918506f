/*
 * Builds the TRANSPONDER SETUP page as a table of rows for the shared setup toolkit, which draws,
 * edits and saves them. Choice rows show their setting by index into a name list. Each knob turn
 * goes through an edit function that wraps within that list, so a recalled value past a list reads
 * blank until stepped back in. The type setting decides which rows show: any transponder adds the
 * VFR squawk entry, and only the GARRECHT type adds call sign, ICAO ID, speed, category and size.
 * Leaving saves the settings and, for a SANDIA type, claims its serial port.
 */
#include "links/transponder_setup_page.h"

#include <cstdio>

#include "links/call_sign_page.h"
#include "links/icao_id_page.h"
#include "links/vfr_squawk_page.h"
#include "records/persistence.h"
#include "records/records.h"
#include "records/serial_ports.h"

// Indexed by unitSettings.transponderType; the last entry is index 3, which the type knob never
// reaches.
static const char* const typeNames[] = {"NONE", "SANDIA(STX165) - RS232 COM1", "SANDIA(STX165) - RS232 COM2",
                                        "GARRECHT - RS232 COM1"};
static const char* const speedNames[] = {"UNKNOWN",          "<=75knts",         ">75 <=150knts", ">150 <=300knts",
                                         ">300 <=600knts",   ">600 <=1200knts", ">1200knts"};
static const char* const categoryNames[] = {
    "NO TYPE",           "LIGHT < 15500 lbs",  "SMALL 15500 TO 75000 lbs", "LARGE 75000 TO 300000 lbs",
    "HEAVY LARGE VORTEX", "HEAVY > 300000 lbs", "HIGHLY MANEUVERABLE",      "ROTORCRAFT",
    "RESERVED (8)",      "GLIDER/SAILPLANE",   "LIGHTER THAN AIR",         "PARACHUTIST/SKYDIVER",
    "ULTRALIGHT/HANG/PARA GLIDER", "RESERVED (13)", "UNMANNED AERIAL VEHICLE", "SPACE/TRANS-ATMOSPHERIC",
    "RESERVED (16)",     "SURFACE/EMERGENCY VEHICLE", "SURFACE/SERVICE VEHICLE", "POINT OBSTACLE",
    "CLUTTER OBSTACLE",  "LINE OBSTACLE"};
// The array length as a uint8_t, used as stepListValue's count: 7 for speedNames and 22 for
// categoryNames.
template <size_t N>
static constexpr uint8_t countOf(const char* const (&)[N]) {
    return (uint8_t)N;
}

// A name from its list, "" for a value past it (a recalled image).
template <size_t N>
static void nameOf(const char* const (&names)[N], uint8_t value, char* out, size_t size) {
    std::snprintf(out, size, "%s", value < N ? names[value] : "");
}

static void typeText(char* out, size_t size) { nameOf(typeNames, unitSettings.transponderType, out, size); }
static void speedText(char* out, size_t size) { nameOf(speedNames, unitSettings.aircraftSpeedCategory, out, size); }
static void categoryText(char* out, size_t size) { nameOf(categoryNames, unitSettings.aircraftCategory, out, size); }

// A type past the list counts as NONE: only the first row, and the highlight stays there.
static bool anyTransponder() { return unitSettings.transponderType >= 1 && unitSettings.transponderType <= 3; }
// Type 3 is the GARRECHT entry of typeNames, and only it shows the Mode S rows.
static bool modeSTransponder() { return unitSettings.transponderType == 3; }

// Moves only through 0, 1 and 2. Going up from 2 or anything larger wraps to 0, and going down
// from 0 or anything past 2 lands on 2. A stored 3 therefore leaves the list on the first turn in
// either direction.
uint8_t stepTransponderType(uint8_t type, int32_t direction) {
    if (direction > 0) return type >= 2 ? 0 : (uint8_t)(type + 1);
    return type == 0 || type > 2 ? 2 : (uint8_t)(type - 1);
}

// A list value one step on, wrapping; from outside the list: the first going up, the last going down.
static uint8_t stepListValue(uint8_t value, uint8_t count, int32_t direction) {
    // Example with speedNames (count 7, last 6): up from 6 gives 0, down from 0 gives 6, and a
    // recalled 9 gives 0 going up or 6 going down.
    uint8_t last = (uint8_t)(count - 1);
    if (direction > 0) return value >= last ? 0 : (uint8_t)(value + 1);
    return value == 0 || value > last ? last : (uint8_t)(value - 1);
}

static void editType(int32_t direction) {
    unitSettings.transponderType = stepTransponderType(unitSettings.transponderType, direction);
}
static void editSpeed(int32_t direction) {
    unitSettings.aircraftSpeedCategory = stepListValue(unitSettings.aircraftSpeedCategory, countOf(speedNames), direction);
}
static void editCategory(int32_t direction) {
    unitSettings.aircraftCategory = stepListValue(unitSettings.aircraftCategory, countOf(categoryNames), direction);
}

// Rows are in the order of the transponderRow enum in the header, because openTransponderSetupAt
// and the entry pages' setupRow name rows by that index. A choice row's .max is the last index of
// its name list.
static const SetupRow transponderRows[] = {
    {.label = "TRANSPONDER: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, transponderType), .max = 3,
     .names = typeNames, .format = typeText, .edit = editType,
     .doc = "NONE, SANDIA(STX165) - RS232 COM1, SANDIA(STX165) - RS232 COM2 (the knob cycles these three); "
            "GARRECHT - RS232 COM1 is shown when set"},
    {.label = "ENTER VFR SQUAWK", .kind = rowAction, .action = openVfrSquawkEntry, .shown = anyTransponder,
     .doc = "push: ENTER VFR SQUAWK", .when = "TRANSPONDER not NONE"},
    {.label = "ENTER AIRCRAFT CALL SIGN", .kind = rowAction, .action = openCallSignEntry, .shown = modeSTransponder,
     .doc = "push: AIRCRAFT ID", .when = "GARRECHT"},
    {.label = "ENTER ICAO ID", .kind = rowAction, .action = openIcaoIdEntry, .shown = modeSTransponder,
     .doc = "push: ENTER ICAO ID", .when = "GARRECHT"},
    {.label = "AIRCRAFT SPEED: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, aircraftSpeedCategory),
     .max = 6, .names = speedNames, .format = speedText, .shown = modeSTransponder, .edit = editSpeed,
     .when = "GARRECHT"},
    {.label = "CATEGORY: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, aircraftCategory), .max = 21,
     .names = categoryNames, .format = categoryText, .shown = modeSTransponder, .edit = editCategory,
     .when = "GARRECHT"},
    {.label = "LENGTH OF AIRCRAFT: ", .kind = rowNumber, .field = SETUP_FIELD(unitSettings, aircraftLength), .min = 0,
     .max = 1000, .decimals = 1, .shown = modeSTransponder, .suffix = "m", .when = "GARRECHT"},
    {.label = "WIDTH OF AIRCRAFT: ", .kind = rowNumber, .field = SETUP_FIELD(unitSettings, aircraftWidth), .min = 0,
     .max = 1000, .decimals = 1, .shown = modeSTransponder, .suffix = "m", .when = "GARRECHT"},
};

// Length and width carry one decimal, so the steps 1, 10 and 100 are the 0.1, 1.0 and 10.0 metre
// steps the labels name.
static const StepPolicy dimensionSteps = {.cycle = {1, 10, 100}, .labels = {"X0.1", "X1.0", "X10.0"},
                                          .tenthLabels = {"X0.1", "X1.0", "X10.0"}};

// Types 1 and 2 also serve as the port number given to freeSerialPort with the transponder as its
// user. The settings are saved on every exit, whatever the type.
void freeTransponderPort() {
    // GARRECHT shares COM1 with nothing the page frees: only the SANDIA models take their port.
    uint8_t type = unitSettings.transponderType;
    if (type == 1 || type == 2) freeSerialPort(type, serialTransponder);
    saveSettings();
}

// Every edit calls saveSettings, leaving the page calls freeTransponderPort, and the length and
// width rows use dimensionSteps.
const SetupPage transponderSetup = {
    .subtitle = "TRANSPONDER SETUP",
    .rows = transponderRows,
    .parentRow = 14,
    .changed = saveSettings,
    .leave = freeTransponderPort,
    .rowCount = setupRowCount(transponderRows),
    .steps = &dimensionSteps,
    .name = "transponderSetupPage",
    .handler = transponderSetupPage,
    .open = openTransponderSetup,
    .reached = "main menu, cell 14",
    .doc = "leaving it with a SANDIA transponder gives its port to it: an encoder output, external GPS, NMEA output "
           "or UL POWER ECU on that port is switched off (GARRECHT frees nothing)",
};

void transponderSetupPage() { runSetupPage(transponderSetup); }

void openTransponderSetup() { openSetupPage(transponderSetupPage); }

// setupRowPosition turns the table index into the position openSetupPage takes, so an entry page
// can return to its own row.
void openTransponderSetupAt(uint8_t row) {
    openSetupPage(transponderSetupPage, setupRowPosition(transponderSetup, row));
}
