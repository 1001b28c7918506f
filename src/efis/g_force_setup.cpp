/*
 * Describes G-FORCE SETUP as a table of rows bound to unitSettings fields, run by the setup
 * toolkit, which calls saveSettings after each change. Every row after the first is shown only
 * while the G readout is on. The numeric limits are stored in tenths of g, shown with one decimal,
 * and stepped by 1 or 10 tenths through gSteps.
 */
#include "efis/g_force_setup.h"

#include "records/persistence.h"
#include "records/records.h"

static const char* const alarmLevels[] = {"CAUTION", "HIGH"};
static const char* const scaleNames[] = {"+5G/-3G", "+10G/-6G", "+9G/-6G", "+10G/-8G"};

// The shown-condition shared by every row after the first.
static bool gOn() { return unitSettings.gForceDisplay != 0; }

// Builds a one-decimal numeric limit row. Extra designated initialisers go in before .shown, and
// __VA_OPT__ adds the comma only when some are passed. Because C++ designated initialisers must
// follow declaration order, the extras must name fields declared before shown.
#define G_LIMIT(text, name, low, high, ...)                                                                   \
    {.label = text, .kind = rowNumber, .field = SETUP_FIELD(unitSettings, name), .min = low, .max = high,    \
     .decimals = 1, __VA_ARGS__ __VA_OPT__(, ) .shown = gOn, .when = "G-FORCE DISPLAY ON"}

// Positive limits run 0..100 tenths (0 to 10 g) and negative limits run -100..0. Each alarm row
// chooses between its two names, and SCALE picks one of four dial faces.
static const SetupRow gForceRows[] = {
    {.label = "G-FORCE DISPLAY: ", .kind = rowOnOff, .field = SETUP_FIELD(unitSettings, gForceDisplay)},
    {.label = "POSITIVE ALARM: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, gPositiveAlarm), .max = 1,
     .names = alarmLevels, .shown = gOn, .when = "G-FORCE DISPLAY ON"},
    G_LIMIT("POSITIVE HIGH: ", gPositiveHigh, 0, 100),
    G_LIMIT("POSITIVE CAUTION: ", gPositiveCaution, 0, 100),
    {.label = "NEGATIVE ALARM: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, gNegativeAlarm), .max = 1,
     .names = alarmLevels, .shown = gOn, .when = "G-FORCE DISPLAY ON"},
    G_LIMIT("NEGATIVE HIGH: ", gNegativeHigh, -100, 0),
    G_LIMIT("NEGATIVE CAUTION: ", gNegativeCaution, -100, 0),
    G_LIMIT("POSITIVE CYCLE: ", gPositiveCycle, 0, 100),
    // + makes the threshold more negative, as the needle goes.
    G_LIMIT("NEGATIVE CYCLE: ", gNegativeCycle, -100, 0, .reversed = 1),
    {.label = "SCALE: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, gForceScale), .max = 3,
     .names = scaleNames, .shown = gOn, .when = "G-FORCE DISPLAY ON"},
};

#undef G_LIMIT

// Tenths of g: steps of 0.1 or 1.0.
static const StepPolicy gSteps = {.cycle = {1, 10}, .labels = {"X0.1", "X1.0"}};

const SetupPage gForceSetup = {
    .subtitle = "G-FORCE SETUP",
    .rows = gForceRows,
    .parentRow = 9,
    .changed = saveSettings,
    .rowCount = setupRowCount(gForceRows),
    .steps = &gSteps,
    .name = "gForceSetupPage",
    .handler = gForceSetupPage,
    .open = openGForceSetup,
    .reached = "main menu, cell 9",
};

void gForceSetupPage() { runSetupPage(gForceSetup); }

void openGForceSetup() { openSetupPage(gForceSetupPage); }
