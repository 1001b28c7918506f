/*
 * Builds TANK 1 SETUP and TANK 2 SETUP from one macro-made row list per tank over that tank's
 * unitSettings fields. Helper functions decide which rows show (mode not OFF, SENDER only, litre
 * units), the range of the level rows and how volumes print. Both pages run through runSetupPage
 * with tankSteps, and BACK returns to the FUEL SETUP row they came from. openTankSetup resets the
 * cursor and edit state before switching currentPage. The litre resolution row, shown on both
 * pages, writes one field shared by both tanks.
 */
#include "ems/tank_setup.h"

#include <cstdio>

#include "ems/fuel_flow.h"
#include "ems/fuel_setup.h"
#include "ems/tank_calibration.h"
#include "records/fuel_arrangement.h"
#include "records/records.h"

static const char* const tankModes[] = {"SENDER", "CALCULATED", "OFF"};
static const char* const filters[] = {"NONE", "LOW", "MEDIUM", "HIGH"};
static const char* const resolutions[] = {"1L", "0.1L"};
static const char* const noYes[] = {"NO", "YES"};

// Value 125 in gallons gives "12.5G" on tank 1 and "12.5" on tank 2. In litres at resolution 1 it
// gives "12.5L", and otherwise "125L".
void formatTankVolume(int32_t value, bool letterG, char* out, size_t size) {
    if (fuelInGallons()) std::snprintf(out, size, "%.1f%s", value / 10.0, letterG ? "G" : "");
    else if (unitSettings.tankLitreResolution == 1) std::snprintf(out, size, "%.1fL", value / 10.0);
    else std::snprintf(out, size, "%ldL", (long)value);
}

// Sizes and levels are in tenths for gallons and 0.1L, which only the step captions show.
static uint8_t volumeDecimals() { return fuelLevelsInTenths() ? 1 : 0; }
// Gates the TANK LITRE RESOLUTION row, which has no meaning in gallons.
static bool litreUnits() { return !fuelInGallons(); }

// The steps are 1, 10 and 100 of the stored value. tenthLabels name the same steps when levels are
// stored in tenths, where a step of 1 is 0.1.
static const StepPolicy tankSteps = {
    .cycle = {1, 10, 100}, .labels = {"X1", "X10", "X100"}, .tenthLabels = {"X0.1", "X1", "X10"}};

// The rows of tank n. A mode past the names shows its rows as OFF, as the fuel arrangement reads it.
#define TANK_HELPERS(n, letterG)                                                                                 \
    static bool tank##n##On() { return unitSettings.tank##n##Mode < tankOff; }                                  \
    static bool tank##n##Sender() { return unitSettings.tank##n##Mode == tankSender; }                         \
    static bool tank##n##Resolution() { return tank##n##On() && litreUnits(); }                                \
    static void tank##n##Calibrate() { openTankCalibration(n); }                                               \
    static SetupRange tank##n##Levels() {                                                                      \
        return {0, unitSettings.tank##n##Size < 0 ? 0 : unitSettings.tank##n##Size};                          \
    }                                                                                                          \
    static void tank##n##SizeText(char* out, size_t size) {                                                    \
        formatTankVolume(unitSettings.tank##n##Size, letterG, out, size);                                      \
    }                                                                                                          \
    static void tank##n##AlarmText(char* out, size_t size) {                                                   \
        formatTankVolume(unitSettings.tank##n##LowAlarm, letterG, out, size);                                  \
    }                                                                                                          \
    static void tank##n##CautionText(char* out, size_t size) {                                                 \
        formatTankVolume(unitSettings.tank##n##LowCaution, letterG, out, size);                                \
    }

// letterG is true only for tank 1, so only tank 1's volumes end in G. tankNLevels turns a negative
// size into a range of 0..0.
TANK_HELPERS(1, true)
TANK_HELPERS(2, false)
#undef TANK_HELPERS

// LOW ALARM and LOW CAUTION run 0..the tank size: past the size + gives 0, below the step - gives the size.
#define TANK_LEVEL_ROW(text, n, name, textOf)                                                                    \
    {.label = text, .kind = rowNumber, .field = SETUP_FIELD(unitSettings, tank##n##name), .decimalsOf = volumeDecimals, \
     .format = textOf, .shown = tank##n##On, .range = tank##n##Levels, .doc = "0..TANK SIZE, wraps",            \
     .when = "mode not OFF"}

#define TANK_ROWS(n, filterText)                                                                                 \
    {.label = "TANK " #n ": ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, tank##n##Mode), .max = 2,   \
     .names = tankModes},                                                                                      \
        {.label = "TANK SIZE: ", .kind = rowNumber, .field = SETUP_FIELD(unitSettings, tank##n##Size), .max = 999, \
         .decimalsOf = volumeDecimals, .format = tank##n##SizeText, .shown = tank##n##On,                       \
         .doc = "0..999 (tenths for gallons and 0.1L), wraps", .when = "mode not OFF"},                         \
        {.label = "LOW ALARM: ", .kind = rowOnOff, .field = SETUP_FIELD(unitSettings, tank##n##LowAlarmOn),      \
         .shown = tank##n##On, .when = "mode not OFF"},                                                        \
        TANK_LEVEL_ROW("LOW ALARM: ", n, LowAlarm, tank##n##AlarmText),                                        \
        TANK_LEVEL_ROW("LOW CAUTION: ", n, LowCaution, tank##n##CautionText),                                  \
        {.label = "ADD TO RANGE: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, tank##n##AddToRange),  \
         .max = 1, .names = noYes, .shown = tank##n##On, .when = "mode not OFF"},                              \
        {.label = "CALIBRATE TANK", .kind = rowAction, .action = tank##n##Calibrate, .shown = tank##n##Sender,  \
         .doc = "opens TANK " #n " CALIBRATE", .when = "mode SENDER"},                                         \
        {.label = filterText, .kind = rowChoice, .field = SETUP_FIELD(unitSettings, tank##n##Filter), .max = 3,  \
         .names = filters, .shown = tank##n##Sender, .when = "mode SENDER"},                                   \
    {                                                                                                          \
        .label = "TANK LITRE RESOLUTION: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, tankLitreResolution), \
        .max = 1, .names = resolutions, .shown = tank##n##Resolution,                                          \
        .doc = "1L, 0.1L (both tanks)", .when = "mode not OFF, litre units"                                    \
    }

static const SetupRow tank1Rows[] = {TANK_ROWS(1, "TANK FILTER: ")};
// Both lists differ only in the filter label. The order here is what selectedRow = 6 in
// checkTankCalibration relies on to land on CALIBRATE TANK.
static const SetupRow tank2Rows[] = {TANK_ROWS(2, "FILTER: ")};
#undef TANK_ROWS
#undef TANK_LEVEL_ROW

// BACK lands on the FUEL SETUP row the page was opened from, and leaves the fuel arrangement to
// FUEL SETUP's own way out; EXIT derives it (exitToMainScreen).
static uint8_t fuelSetupRowOf() { return fuelSetupRow; }

// parentRowOf returns fuelSetupRow, so BACK restores the FUEL SETUP row that opened the page
// rather than row 0.
#define TANK_PAGE(n)                                                                                             \
    {.title = "FUEL SETUP",                                                                                      \
     .subtitle = "TANK " #n " SETUP",                                                                            \
     .rows = tank##n##Rows,                                                                                      \
     .parent = fuelSetupPage,                                                                                    \
     .rowCount = setupRowCount(tank##n##Rows),                                                                   \
     .steps = &tankSteps,                                                                                        \
     .parentRowOf = fuelSetupRowOf,                                                                              \
     .name = "tank" #n "SetupPage",                                                                              \
     .handler = tank##n##SetupPage,                                                                              \
     .open = [] { openTankSetup(n); },                                                                           \
     .reached = "FUEL SETUP, TANK " #n " SETUP; BACK returns to that row"}

// These pages are defined after the tankNRows arrays, which are referenced by address and counted
// by setupRowCount.
const SetupPage tank1Setup = TANK_PAGE(1);
const SetupPage tank2Setup = TANK_PAGE(2);
#undef TANK_PAGE

// The handler is called on each pass while currentPage points at it, and runs the shared setup
// page with this tank's description.
void tank1SetupPage() { runSetupPage(tank1Setup); }
void tank2SetupPage() { runSetupPage(tank2Setup); }

// Row 0 is the TANK mode row; any number but 1 opens tank 2.
void openTankSetup(uint8_t tank) {
    selectedRow = 0;
    listTop = 0;
    editMode = 0;
    currentPage = tank == 1 ? tank1SetupPage : tank2SetupPage;
}
