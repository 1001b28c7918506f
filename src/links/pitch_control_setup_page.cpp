/*
 * Defines PITCH CONTROL SETUP as a table of rows run by the shared setup page runner. Numeric rows
 * step their unitSettings field through stepControlField under this file's wrap rules. Choice rows
 * show the SLOW/MEDIUM/FAST names. Four ground-only action rows either store the servo position as
 * a limit or open the identify and test pages. The page names saveSettings as its changed hook,
 * and in the air a readout shows the reported servo position.
 */
#include "links/pitch_control_setup_page.h"

#include <cstdio>

#include "airdata/airdata.h"
#include "gfx/palette.h"
#include "links/autopilot.h"
#include "links/autopilot_setup_page.h"
#include "links/control_setup.h"
#include "links/identify_servo_page.h"
#include "links/servo_test_page.h"
#include "records/persistence.h"
#include "records/records.h"
#include "records/setting_choices.h"

// Example: an airspeed of 445 stepped by 10 gives 455, which is above 449, so it becomes 10. An
// airspeed of 15 stepped by -10 gives 5, below 11, so it becomes 450.
static const ControlWrap asiWrap = {449, 10, 11, 450};   // speed unit
static const ControlWrap vsiWrap = {1999, 0, 1, 2000};   // VSI unit; a step down to 0 or past it gives 2000
// Torque wraps 100 + 1 to 0, and 0 - 1 to 100.
static const ControlWrap torqueWrap = {100, 0, 0, 100};  // percent
// Going down, 2 - 1 = 1 is below 2 and gives 40, so 1 is reached only by wrapping up from 40.
static const ControlWrap magnitudeWrap = {40, 1, 2, 40};

static void storeDownLimit() {
    // The live reported position becomes the limit and is saved at once.
    unitSettings.apPitchDownLimit = pitchServoPosition;
    saveSettings();
}

static void storeUpLimit() {
    unitSettings.apPitchUpLimit = pitchServoPosition;
    saveSettings();
}

// Turns the ground flag into the bool the rows' shown test takes; the four ground rows use it.
static bool onGround() { return aircraftOnGround() != 0; }

// The knob delta is scaled by stepMultiplier, the factor that key 3 cycles through pitchSteps. The
// torque and magnitude rows call stepControlField with the bare delta, so they ignore the
// multiplier.
#define PITCH_STEPPED(field, wrap) \
    [](int32_t d) { stepControlField(SETUP_FIELD(unitSettings, field), d * stepMultiplier, wrap); }
#define SPEED_NAME(field) \
    [](char* out, size_t size) { std::snprintf(out, size, "%s", controlSpeedName(unitSettings.field)); }

// The row order must match the header's pitchRow indices: the down limit is row 8, the up limit 9,
// identify 10 and test 11.
static const SetupRow pitchRows[] = {
    {.label = "LOW ASI,FORCE NOSE LOWER: ", .kind = rowNumber, .field = SETUP_FIELD(unitSettings, apLowAsiNoseDown),
     .min = 10, .max = 450, .edit = PITCH_STEPPED(apLowAsiNoseDown, asiWrap), .suffixOf = speedUnitLabel,
     .doc = "10..450; above 449 gives 10, below 11 gives 450"},
    {.label = "HIGH ASI,FORCE NOSE UP: ", .kind = rowNumber, .field = SETUP_FIELD(unitSettings, apHighAsiNoseUp),
     .min = 10, .max = 450, .edit = PITCH_STEPPED(apHighAsiNoseUp, asiWrap), .suffixOf = speedUnitLabel,
     .doc = "10..450; above 449 gives 10, below 11 gives 450"},
    {.label = "TARGET VSI FOR ASCENT: ", .kind = rowNumber, .field = SETUP_FIELD(unitSettings, apAscentVsi),
     .max = 2000, .edit = PITCH_STEPPED(apAscentVsi, vsiWrap), .suffixOf = vsiUnitLabel,
     .doc = "0..2000; above 1999 gives 0, a step down to 0 or below gives 2000"},
    {.label = "TARGET VSI FOR DESCENT: ", .kind = rowNumber, .field = SETUP_FIELD(unitSettings, apDescentVsi),
     .max = 2000, .edit = PITCH_STEPPED(apDescentVsi, vsiWrap), .suffixOf = vsiUnitLabel,
     .doc = "0..2000; above 1999 gives 0, a step down to 0 or below gives 2000"},
    {.label = "PITCH SERVO TORQUE: ", .kind = rowNumber, .field = SETUP_FIELD(unitSettings, apPitchTorque), .max = 100,
     .step = 1, .edit = [](int32_t d) { stepControlField(SETUP_FIELD(unitSettings, apPitchTorque), d, torqueWrap); },
     .suffix = "%"},
    {.label = "ALTITUDE CONTROL: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, apAltitudeControl), .max = 2,
     .names = controlSpeedNames, .format = SPEED_NAME(apAltitudeControl)},
    {.label = "PITCH ANGLE CONTROL MAGNITUDE: ", .kind = rowNumber, .field = SETUP_FIELD(unitSettings, apPitchMagnitude),
     .min = 1, .max = 40, .step = 1,
     .edit = [](int32_t d) { stepControlField(SETUP_FIELD(unitSettings, apPitchMagnitude), d, magnitudeWrap); },
     .doc = "1..40; above 40 gives 1, below 2 gives 40"},
    {.label = "PITCH CHANGE TO VSI REACTION: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, apPitchVsiReaction),
     .max = 2, .names = controlSpeedNames, .format = SPEED_NAME(apPitchVsiReaction)},
    {.label = "PITCH PITCH DOWN LIMIT: ", .kind = rowAction, .action = storeDownLimit, .shown = onGround,
     .labelText = [](char* out, size_t size) {
         // Rebuilt each frame from the stored limit and the live position, e.g. "PITCH PITCH DOWN
         // LIMIT: 1000  POSITION: 2048".
         limitRowText(out, size, "PITCH PITCH DOWN LIMIT: ", unitSettings.apPitchDownLimit, pitchServoPosition);
     },
     .doc = "push: the reported pitch position becomes the down limit", .when = "on the ground"},
    {.label = "PITCH PITCH UP LIMIT: ", .kind = rowAction, .action = storeUpLimit, .shown = onGround,
     .labelText = [](char* out, size_t size) {
         limitRowText(out, size, "PITCH PITCH UP LIMIT: ", unitSettings.apPitchUpLimit, pitchServoPosition);
     },
     .doc = "push: the reported pitch position becomes the up limit", .when = "on the ground"},
    {.label = "IDENTIFY PITCH SERVO", .kind = rowAction, .action = [] { openIdentifyServo(servoPitch); },
     .shown = onGround, .doc = "push: IDENTIFY SERVO", .when = "on the ground"},
    {.label = "PITCH SERVO TEST&CHECKS", .kind = rowAction, .action = [] { openServoTest(servoPitch); },
     .shown = onGround, .doc = "push: SERVO TEST&CHECKS", .when = "on the ground"},
};

#undef PITCH_STEPPED
#undef SPEED_NAME

// In the air the reported position stands where the ground rows were.
static const SetupReadout pitchReadouts[] = {
    {.x = 0, .y = 230, .font = 8, .colour = colourWhite, .text = [](char* out, size_t size) {
         // On the ground the readout text is empty.
         if (aircraftOnGround()) out[0] = 0;
         else std::snprintf(out, size, "PITCH POSITION FROM SERVO: %u", (unsigned)pitchServoPosition);
     }},
};

// Key 3 steps the airspeed and vertical speed rows 1 -> 10 -> 100.
static const StepPolicy pitchSteps = {.cycle = {1, 10, 100}, .labels = {"X1", "X10", "X100"}};

// readoutCount must stay equal to the length of pitchReadouts. parentRow names the AUTOPILOT SETUP
// row this page belongs to.
const SetupPage pitchControlSetup = {
    .title = "AUTOPILOT SETUP",
    .subtitle = "PITCH CONTROL SETUP",
    .rows = pitchRows,
    .parent = autopilotSetupPage,
    .parentRow = autopilotRowPitchControl,
    .changed = saveSettings,
    .rowCount = setupRowCount(pitchRows),
    .steps = &pitchSteps,
    .readouts = pitchReadouts,
    .readoutCount = 1,
    .name = "pitchControlSetupPage",
    .handler = pitchControlSetupPage,
    .open = openPitchControlSetup,
    .reached = "AUTOPILOT SETUP, PITCH CONTROL SETUP",
};

void pitchControlSetupPage() { runSetupPage(pitchControlSetup); }

void openPitchControlSetup() { openSetupPage(pitchControlSetupPage); }

void returnToPitchControlSetup(uint8_t row) {
    // The row index is passed through setupRowPosition rather than used directly as the
    // highlighted position.
    openSetupPage(pitchControlSetupPage, setupRowPosition(pitchControlSetup, row));
}
