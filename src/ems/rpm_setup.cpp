/*
 * Describes the RPM 1 and RPM 2 setup pages as row tables built by macros from a channel number,
 * so both channels get the same rows over their own unitSettings fields. Visibility follows each
 * channel's display mode. RPM 1's mode row goes through stepRpm1Display, which allows OFF only
 * while RPM 2 is OFF. RPM 2 adds dial style and position rows.
 */
#include "ems/rpm_setup.h"

#include "records/persistence.h"
#include "records/records.h"

// Indexed by the rpmDisplay values below, in the same order.
static const char* const displayModes[] = {"RPM", "PERCENT", "OFF"};
// Indexed by the increment field, 0..3.
static const char* const increments[] = {"1 RPM", "5 RPM", "10 RPM", "50 RPM"};
static const char* const styles[] = {"CLASSIC", "ARCS"};
static const char* const positions[] = {"RIGHT", "LEFT"};

enum : uint8_t { rpmDisplayRpm = 0, rpmDisplayPercent = 1, rpmDisplayOff = 2 };

// Only the + direction from PERCENT and the - direction from RPM depend on RPM 2. With RPM 2
// shown, + from PERCENT goes back to RPM and - from RPM goes to PERCENT, so OFF is never reached.
void stepRpm1Display(int32_t direction) {
    uint8_t mode = unitSettings.rpm1DisplayMode;
    bool rpm2Off = unitSettings.rpm2DisplayMode == rpmDisplayOff;
    if (direction > 0) {
        if (mode == rpmDisplayRpm) mode = rpmDisplayPercent;
        else if (mode == rpmDisplayPercent) mode = rpm2Off ? rpmDisplayOff : rpmDisplayRpm;
        else mode = rpmDisplayRpm;  // OFF, or a mode past the names
    } else {
        // Going down from OFF is always allowed, since it only turns the channel on.
        if (mode == rpmDisplayOff) mode = rpmDisplayPercent;
        else if (mode == rpmDisplayPercent) mode = rpmDisplayRpm;
        else if (mode == rpmDisplayRpm) mode = rpm2Off ? rpmDisplayOff : rpmDisplayPercent;
        else mode = rpm2Off ? rpmDisplayOff : rpmDisplayPercent;  // the last mode allowed
    }
    unitSettings.rpm1DisplayMode = mode;
}

// The rows of a channel follow its display mode; a mode past the names shows its rows as OFF,
// as the tachometer does.
#define RPM_SHOWN(n)                                                                                             \
    static bool rpm##n##Shown() { return unitSettings.rpm##n##DisplayMode < rpmDisplayOff; }                   \
    static bool rpm##n##Percent() { return unitSettings.rpm##n##DisplayMode == rpmDisplayPercent; }
// Defines rpm1Shown and rpm1Percent (and the same for channel 2), which the row macros reach by
// pasting the channel number.
RPM_SHOWN(1)
RPM_SHOWN(2)
#undef RPM_SHOWN

#define RPM_NUMBER(text, name, low, n)                                                                           \
    {.label = text, .kind = rowNumber, .field = SETUP_FIELD(unitSettings, name), .min = low, .max = 99000,       \
     .shown = rpm##n##Shown, .when = "RPM DISPLAY not OFF"}
#define RPM_SWITCH(text, name, n)                                                                                \
    {.label = text, .kind = rowOnOff, .field = SETUP_FIELD(unitSettings, name), .shown = rpm##n##Shown,          \
     .when = "RPM DISPLAY not OFF"}

// The rows of channel n after RPM DISPLAY.
#define RPM_ROWS(n)                                                                                              \
    {.label = "RPM 100% DISPLAY: ", .kind = rowNumber, .field = SETUP_FIELD(unitSettings, rpm##n##FullScale),   \
     .min = 100, .max = 99000, .shown = rpm##n##Percent, .when = "RPM DISPLAY PERCENT"},                         \
        RPM_NUMBER("DISPLAY MAX: ", rpm##n##DisplayMax, 100, n), RPM_NUMBER("DISPLAY MIN: ", rpm##n##DisplayMin, 0, n), \
        RPM_SWITCH("HIGH ALARM: ", rpm##n##HighAlarmOn, n), RPM_NUMBER("HIGH ALARM: ", rpm##n##HighAlarm, 100, n), \
        RPM_NUMBER("HIGH CAUTION: ", rpm##n##HighCaution, 100, n),                                               \
        RPM_NUMBER("LOW CAUTION: ", rpm##n##LowCaution, 0, n), RPM_SWITCH("LOW ALARM: ", rpm##n##LowAlarmOn, n),  \
        RPM_NUMBER("LOW ALARM: ", rpm##n##LowAlarm, 0, n),                                                       \
        {.label = "PULSES/REV: ", .kind = rowNumber, .field = SETUP_FIELD(unitSettings, rpm##n##PulsesPerRev),   \
         .min = 1, .max = 99000, .decimals = 2, .shown = rpm##n##Shown, .when = "RPM DISPLAY not OFF"},          \
        {.label = "INCREMENT: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, rpm##n##Increment),       \
         .max = 3, .names = increments, .shown = rpm##n##Shown, .when = "RPM DISPLAY not OFF"},                   \
        {.label = "LABEL: ", .kind = rowText, .field = SETUP_FIELD(unitSettings, rpm##n##Label), .max = 6,        \
         .shown = rpm##n##Shown, .when = "RPM DISPLAY not OFF"}

static const SetupRow rpm1Rows[] = {
    {.label = "RPM DISPLAY: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, rpm1DisplayMode), .max = 2,
     .names = displayModes, .edit = stepRpm1Display,
     .doc = "RPM, PERCENT, OFF, wraps; OFF only while RPM 2 is OFF (+ goes from PERCENT to RPM, - from RPM to "
            "PERCENT then)"},
    RPM_ROWS(1),
};

// RPM 2's mode row has no edit hook, so stepRpm1Display's rule does not apply to it.
static const SetupRow rpm2Rows[] = {
    {.label = "RPM DISPLAY: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, rpm2DisplayMode), .max = 2,
     .names = displayModes},
    RPM_ROWS(2),
    {.label = "STYLE: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, rpm2Style), .max = 1, .names = styles,
     .shown = rpm2Shown, .when = "RPM DISPLAY not OFF"},
    {.label = "POSITION: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, rpm2Position), .max = 1,
     .names = positions, .shown = rpm2Shown, .when = "RPM DISPLAY not OFF"},
};

#undef RPM_ROWS
#undef RPM_NUMBER
#undef RPM_SWITCH

// Key 3 on any row; PULSES/REV names the steps in hundredths, the other rows in whole RPM.
static const StepPolicy rpmSteps = {.cycle = {1, 10, 100, 1000}, .anyRow = 1};

// PULSES/REV is kept in hundredths (decimals 2), so 1..99000 reads as 0.01..990.00. RPM 1 sits at
// row 0 of the EMS setup menu and has no leave action.
const SetupPage rpm1Setup = {
    .title = "EMS SETUP",
    .subtitle = "RPM 1 SETUP",
    .rows = rpm1Rows,
    .parentSlot = &emsSetupMenuHandler,
    .parentRow = 0,
    .changed = saveSettings,
    .rowCount = setupRowCount(rpm1Rows),
    .steps = &rpmSteps,
    .name = "rpm1SetupPage",
    .handler = rpm1SetupPage,
    .open = openRpm1Setup,
    .reached = "EMS setup menu, cell 0",
    .doc = "key 3 on any row; shown X1..X1000, on PULSES/REV X0.01..X10.0",
};

// The two pages share rpmSteps; they differ only in their rows, their parent row and their names.
const SetupPage rpm2Setup = {
    .title = "EMS SETUP",
    .subtitle = "RPM 2 SETUP",
    .rows = rpm2Rows,
    .parentSlot = &emsSetupMenuHandler,
    .parentRow = 1,
    .changed = saveSettings,
    .rowCount = setupRowCount(rpm2Rows),
    .steps = &rpmSteps,
    .name = "rpm2SetupPage",
    .handler = rpm2SetupPage,
    .open = openRpm2Setup,
    .reached = "EMS setup menu, cell 1",
    .doc = "key 3 on any row; shown X1..X1000, on PULSES/REV X0.01..X10.0",
};

void rpm1SetupPage() { runSetupPage(rpm1Setup); }
void rpm2SetupPage() { runSetupPage(rpm2Setup); }

void openRpm1Setup() { openSetupPage(rpm1SetupPage); }
void openRpm2Setup() { openSetupPage(rpm2SetupPage); }
