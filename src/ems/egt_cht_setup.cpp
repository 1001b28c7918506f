#include "ems/egt_cht_setup.h"

#include <cstdio>

#include "ems/gauge_readings.h"
#include "ems/thermocouples.h"
#include "records/persistence.h"
#include "records/records.h"

static const char* const temperatureUnits[] = {"\xB0" "C", "\xB0" "F"};
static const char* const egtProbes[] = {"K-TYPE", "J-TYPE", "E-TYPE"};
// The NTC probes sit on the AUX inputs: AUX 1 serves one CHT channel, AUX 1 and 2 two.
static const char* const chtProbesOneChannel[] = {"K-TYPE", "J-TYPE", "E-TYPE", "NTC (AUX 1)"};
static const char* const chtProbes[] = {"K-TYPE", "J-TYPE", "E-TYPE", "NTC (AUX 1/2)", "NONE"};
static const char* const scanModes[] = {"HIGHEST", "SCANNING"};
static const char* const scanTimes[] = {"1S", "3S", "5S", "10S", "15S", "30S", "60S"};

enum : uint8_t { probeNtc = 3, scanScanning = 1 };

// Degrees in the engine temperature unit (a unit past its names reads as C, as the bars do).
static SetupRange temperatureRange() {
    return unitSettings.engineTempUnit == 1 ? SetupRange{30, 2190} : SetupRange{0, 1200};
}

// EGT and CHT share the twelve thermocouple inputs: more EGT channels take them from CHT.
static void egtChannelsChanged() {
    uint8_t egt = unitSettings.egtChannels <= thermocoupleChannels ? unitSettings.egtChannels : thermocoupleChannels;
    if (egt + unitSettings.chtChannels > thermocoupleChannels)
        unitSettings.chtChannels = (uint8_t)(thermocoupleChannels - egt);
}

// CHT takes what EGT leaves, and with NTC probes at most the two AUX inputs of it, so that the
// two groups never pass twelve channels together.
static SetupRange chtChannelRange() {
    int32_t room = thermocoupleChannels - (int32_t)unitSettings.egtChannels;
    if (room < 0) room = 0;
    if (unitSettings.chtProbe == probeNtc && room > 2) room = 2;
    return {0, room};
}

// The names follow the channel count; a probe past them (NONE with one channel, or beyond) reads "?".
static void chtProbeText(char* out, size_t size) {
    bool one = unitSettings.chtChannels == 1;
    uint8_t count = one ? 4 : 5;
    uint8_t probe = unitSettings.chtProbe;
    std::snprintf(out, size, "%s", probe < count ? (one ? chtProbesOneChannel : chtProbes)[probe] : "?");
}

static bool egtScanning() { return unitSettings.egtScanMode == scanScanning; }
static bool chtScanning() { return unitSettings.chtScanMode == scanScanning; }

// The rows of one group, after its channel-count row and before its probe row.
#define TEMPERATURE_ROWS(group)                                                                                     \
    {.label = "TEMPERATURE UNIT: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, engineTempUnit), .max = 1, \
     .names = temperatureUnits, .doc = "\xB0" "C, \xB0" "F (shared with the engine temperature inputs)"},           \
        TEMPERATURE_ROW("DISPLAY MAX: ", group##DisplayMax), TEMPERATURE_ROW("DISPLAY MIN: ", group##DisplayMin),   \
        {.label = "HIGH ALARM: ", .kind = rowOnOff, .field = SETUP_FIELD(unitSettings, group##HighAlarmOn)},        \
        TEMPERATURE_ROW("HIGH ALARM: ", group##HighAlarm), TEMPERATURE_ROW("HIGH CAUTION: ", group##HighCaution)
#define TEMPERATURE_ROW(text, name)                                                                                 \
    {.label = text, .kind = rowNumber, .field = SETUP_FIELD(unitSettings, name), .range = temperatureRange,          \
     .suffixOf = engineTempUnitLabel, .doc = "0..1200 \xB0" "C or 30..2190 \xB0" "F, wraps, step by the multiplier"}
#define SCAN_ROWS(group, scanning)                                                                                  \
    {.label = "MODE: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, group##ScanMode), .max = 1,           \
     .names = scanModes},                                                                                           \
        {.label = "SCAN TIME: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, group##ScanTime), .max = 6,  \
         .names = scanTimes, .shown = scanning, .when = "MODE SCANNING"}

static const SetupRow egtRows[] = {
    {.label = "EGT CHANNELS: ", .kind = rowNumber, .field = SETUP_FIELD(unitSettings, egtChannels), .min = 0,
     .max = 12, .step = 1, .changed = egtChannelsChanged,
     .doc = "0..12, wraps, step 1; CHT CHANNELS becomes 12 minus it when the two pass 12"},
    TEMPERATURE_ROWS(egt),
    {.label = "PROBE: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, egtProbe), .max = 2, .names = egtProbes},
    SCAN_ROWS(egt, egtScanning),
};

static const SetupRow chtRows[] = {
    {.label = "CHT CHANNELS: ", .kind = rowNumber, .field = SETUP_FIELD(unitSettings, chtChannels), .step = 1,
     .range = chtChannelRange,
     .doc = "0..12 minus EGT CHANNELS (with NTC probes at most 2 of them), wraps, step 1"},
    TEMPERATURE_ROWS(cht),
    {.label = "PROBE: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, chtProbe), .max = 3,
     .format = chtProbeText,
     .doc = "K-TYPE, J-TYPE, E-TYPE, NTC (AUX 1/2) (NTC (AUX 1) with one channel), wraps; a stored 4 reads NONE"},
    SCAN_ROWS(cht, chtScanning),
};

#undef TEMPERATURE_ROWS
#undef TEMPERATURE_ROW
#undef SCAN_ROWS

// Temperatures take steps of 1, 10 or 100 degrees.
static const StepPolicy temperatureSteps = {.cycle = {1, 10, 100}, .labels = {"X1", "X10", "X100"}};

const SetupPage egtSetup = {
    .title = "EMS SETUP",
    .subtitle = "EGT SETUP",
    .rows = egtRows,
    .parentSlot = &emsSetupMenuHandler,
    .parentRow = 2,
    .changed = saveSettings,
    .rowCount = setupRowCount(egtRows),
    .steps = &temperatureSteps,
    .name = "egtSetupPage",
    .handler = egtSetupPage,
    .open = openEgtSetup,
    .reached = "EMS setup menu, cell 2",
};

const SetupPage chtSetup = {
    .title = "EMS SETUP",
    .subtitle = "CHT SETUP",
    .rows = chtRows,
    .parentSlot = &emsSetupMenuHandler,
    .parentRow = 3,
    .changed = saveSettings,
    .rowCount = setupRowCount(chtRows),
    .steps = &temperatureSteps,
    .name = "chtSetupPage",
    .handler = chtSetupPage,
    .open = openChtSetup,
    .reached = "EMS setup menu, cell 3",
};

void egtSetupPage() { runSetupPage(egtSetup); }
void chtSetupPage() { runSetupPage(chtSetup); }

void openEgtSetup() { openSetupPage(egtSetupPage); }
void openChtSetup() { openSetupPage(chtSetupPage); }
