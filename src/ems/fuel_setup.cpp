#include "ems/fuel_setup.h"

#include "ems/fuel_pressure_setup.h"
#include "ems/tank_setup.h"
#include "records/fuel_arrangement.h"
#include "records/records.h"

uint8_t fuelSetupRow;

static const char* const fuelUnits[] = {"LITRE/SM", "GAL/SM", "LITRE/NM", "GAL/NM", "LITRE/KM", "GAL/KM"};
static const char* const speedSources[] = {"AIRSPEED-TAS", "GPS-GROUND SPEED", "OFF"};
static const char* const onOff[] = {"OFF", "ON"};
static const char* const flowModes[] = {"FLOW SENDER", "INJECTOR"};
static const char* const sensitivities[] = {"LOW", "HIGH"};
static const char* const dualFlowModes[] = {"DUAL", "DIFFERENTIAL", "SUMMATION"};

// A flow is on only at 1, as the fuel arrangement reads it; anything else shows "?" until a key
// brings it back to OFF or ON.
static bool flow1() { return unitSettings.flow1On == 1; }
static bool flow2() { return unitSettings.flow2On == 1; }
static bool aFlow() { return flow1() || flow2(); }
static bool injectorRows() { return aFlow() && unitSettings.fuelFlowMode == 1; }
static bool dualRows() { return flow1() && flow2() && unitSettings.fuelFlowMode == 0; }

// OFF is reached only from the settings file: the knob offers the two speeds.
static void stepSpeedSource(int32_t) {
    unitSettings.fuelRangeSpeedSource = unitSettings.fuelRangeSpeedSource == 0 ? 1 : 0;
}

// Injector inputs are never combined: the dual flow mode goes back to DUAL.
static void flowModeChanged() {
    if (unitSettings.fuelFlowMode == 1) unitSettings.dualFlowMode = 0;
}

// The action rows note where they stand, so that BACK from the page they open lands on them.
static void openTank1() {
    fuelSetupRow = selectedRow;
    openTankSetup(1);
}
static void openTank2() {
    fuelSetupRow = selectedRow;
    openTankSetup(2);
}
static void openFuelPressure() {
    fuelSetupRow = selectedRow;
    openFuelPressureSetupFrom(fuelSetupPage, fuelSetupRow);
}

// 10..60000 wrapping; the step is computed wide, so 10 - 100 gives 60000 and not a wrapped word.
#define KFACTOR_ROW(text, name, condition, test)                                                              \
    {.label = text, .kind = rowNumber, .field = SETUP_FIELD(unitSettings, name), .min = 10, .max = 60000,     \
     .shown = test, .when = condition}

static const SetupRow fuelRows[] = {
    {.label = "UNIT: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, fuelUnit), .max = 5, .names = fuelUnits},
    {.label = "SPEED: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, fuelRangeSpeedSource), .max = 2,
     .names = speedSources, .edit = stepSpeedSource,
     .doc = "AIRSPEED-TAS <-> GPS-GROUND SPEED; OFF (from the settings file) or anything else gives AIRSPEED-TAS"},
    {.label = "FLOW 1: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, flow1On), .max = 1, .names = onOff},
    KFACTOR_ROW("KFACTOR 1: ", flow1KFactor, "FLOW 1 ON", flow1),
    {.label = "FLOW 2: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, flow2On), .max = 1, .names = onOff},
    KFACTOR_ROW("KFACTOR 2: ", flow2KFactor, "FLOW 2 ON", flow2),
    {.label = "MODE: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, fuelFlowMode), .max = 1,
     .names = flowModes, .shown = aFlow, .changed = flowModeChanged,
     .doc = "FLOW SENDER, INJECTOR; INJECTOR sets FLOW MODE to DUAL", .when = "a flow ON"},
    {.label = "INJECTOR: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, injectorSensitivity), .max = 1,
     .names = sensitivities, .shown = injectorRows, .when = "a flow ON, MODE INJECTOR"},
    {.label = "FLOW MODE: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, dualFlowMode), .max = 2,
     .names = dualFlowModes, .shown = dualRows, .when = "both flows ON, MODE FLOW SENDER"},
    {.label = "TANK 1 SETUP", .kind = rowAction, .action = openTank1, .doc = "opens TANK 1 SETUP"},
    {.label = "TANK 2 SETUP", .kind = rowAction, .action = openTank2, .doc = "opens TANK 2 SETUP"},
    {.label = "FUEL PRESSURE SETUP", .kind = rowAction, .action = openFuelPressure,
     .doc = "opens FUEL PRESSURE SETUP"},
};
#undef KFACTOR_ROW

// Key 3 steps 1 -> 10 -> 100 on any row; only the K-factors show it.
static const StepPolicy fuelSteps = {.cycle = {1, 10, 100}, .labels = {"X1", "X10", "X100"}, .anyRow = 1};

const SetupPage fuelSetup = {
    .title = "EMS SETUP",
    .subtitle = "FUEL SETUP",
    .rows = fuelRows,
    .parentSlot = &emsSetupMenuHandler,
    .parentRow = 4,
    .leave = deriveFuelArrangement,
    .rowCount = setupRowCount(fuelRows),
    .steps = &fuelSteps,
    .name = "fuelSetupPage",
    .handler = fuelSetupPage,
    .open = openFuelSetup,
    .reached = "EMS setup menu, cell 4 (FUEL SETUP); EXIT and BACK derive the fuel arrangement again",
};

void fuelSetupPage() { runSetupPage(fuelSetup); }

void openFuelSetup() { openSetupPage(fuelSetupPage); }
