/*
 * Declares BANK CONTROL SETUP as a setup-toolkit row table. The numeric rows edit through
 * stepControlField with their own wraps. The limit rows store the bank position last reported
 * through reportServo. The limit, identify and test rows show only while aircraftOnGround reports
 * the aircraft on the ground. A readout shows the reported position on every frame the page runs.
 */
#include "links/bank_control_setup_page.h"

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

static const ControlWrap turnRateWrap = {40, 10, 11, 40};     // tenths of a degree per second
static const ControlWrap torqueWrap = {100, 0, 0, 100};       // percent
// Each magnitude step moves the stored value by 3, and the display divides it by 3: stored 30
// shows 10, and stored 2 shows 0 by integer division.
static const ControlWrap bankMagnitudeWrap = {59, 2, 3, 60};  // stored three times what is shown

// The stored limit is the reported position, which reportServo already keeps in 0..4095. It is
// saved at once.
static void storeLeftLimit() {
    unitSettings.apBankLeftLimit = bankServoPosition;
    saveSettings();
}

static void storeRightLimit() {
    unitSettings.apBankRightLimit = bankServoPosition;
    saveSettings();
}

// Gates the last four rows, bankRowLeftLimit to bankRowTest.
static bool onGround() { return aircraftOnGround() != 0; }

// The order of these rows must match the bankRow values at 4..7, which returnToBankControlSetup
// and the identify and test pages rely on.
static const SetupRow bankRows[] = {
    {.label = "TARGET RATE OF TURN: ", .kind = rowNumber, .field = SETUP_FIELD(unitSettings, apTurnRate), .min = 10,
     .max = 40, .decimals = 1, .step = 1,
     .edit = [](int32_t d) { stepControlField(SETUP_FIELD(unitSettings, apTurnRate), d, turnRateWrap); },
     .suffix = "\xB0/SECOND", .doc = "1.0..4.0; above 4.0 gives 1.0, below 1.1 gives 4.0"},
    {.label = "BANK SERVO TORQUE: ", .kind = rowNumber, .field = SETUP_FIELD(unitSettings, apBankTorque), .max = 100,
     .step = 1, .edit = [](int32_t d) { stepControlField(SETUP_FIELD(unitSettings, apBankTorque), d, torqueWrap); },
     .suffix = "%"},
    {.label = "BANK SERVO MAGNITUDE: ", .kind = rowNumber, .field = SETUP_FIELD(unitSettings, apBankMagnitude),
     .min = 2, .max = 60, .step = 3,
     .format = [](char* out, size_t size) { std::snprintf(out, size, "%d", unitSettings.apBankMagnitude / 3); },
     .edit =
         [](int32_t d) { stepControlField(SETUP_FIELD(unitSettings, apBankMagnitude), 3 * d, bankMagnitudeWrap); },
     .doc = "stored 2..60 in steps of 3, shown divided by 3; above 59 gives 2, below 3 gives 60"},
    {.label = "HEADING CONTROL: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, apHeadingControl), .max = 2,
     .names = controlSpeedNames,
     .format = [](char* out, size_t size) { std::snprintf(out, size, "%s", controlSpeedName(unitSettings.apHeadingControl)); }},
    {.label = "BANK LEFT LIMIT: ", .kind = rowAction, .action = storeLeftLimit, .shown = onGround,
     .labelText = [](char* out, size_t size) {
         limitRowText(out, size, "BANK LEFT LIMIT: ", unitSettings.apBankLeftLimit, bankServoPosition);
     },
     .doc = "push: the reported bank position becomes the left limit", .when = "on the ground"},
    {.label = "BANK RIGHT LIMIT: ", .kind = rowAction, .action = storeRightLimit, .shown = onGround,
     .labelText = [](char* out, size_t size) {
         limitRowText(out, size, "BANK RIGHT LIMIT: ", unitSettings.apBankRightLimit, bankServoPosition);
     },
     .doc = "push: the reported bank position becomes the right limit", .when = "on the ground"},
    {.label = "IDENTIFY BANK SERVO", .kind = rowAction, .action = [] { openIdentifyServo(servoBank); },
     .shown = onGround, .doc = "push: IDENTIFY SERVO", .when = "on the ground"},
    {.label = "BANK SERVO TEST&CHECKS", .kind = rowAction, .action = [] { openServoTest(servoBank); },
     .shown = onGround, .doc = "push: SERVO TEST&CHECKS", .when = "on the ground"},
};

// One readout at row 230 in font 8. readoutCount below must stay equal to the length of this
// table.
static const SetupReadout bankReadouts[] = {
    {.x = 0, .y = 230, .font = 8, .colour = colourWhite, .text = [](char* out, size_t size) {
         std::snprintf(out, size, "BANK POSITION FROM SERVO: %u", (unsigned)bankServoPosition);
     }},
};

// parentRow autopilotRowBankControl marks the row of AUTOPILOT SETUP that leads back to this page.
const SetupPage bankControlSetup = {
    .title = "AUTOPILOT SETUP",
    .subtitle = "BANK CONTROL SETUP",
    .rows = bankRows,
    .parent = autopilotSetupPage,
    .parentRow = autopilotRowBankControl,
    .changed = saveSettings,
    .rowCount = setupRowCount(bankRows),
    .readouts = bankReadouts,
    .readoutCount = 1,
    .name = "bankControlSetupPage",
    .handler = bankControlSetupPage,
    .open = openBankControlSetup,
    .reached = "AUTOPILOT SETUP, BANK CONTROL SETUP",
};

void bankControlSetupPage() { runSetupPage(bankControlSetup); }

void openBankControlSetup() { openSetupPage(bankControlSetupPage); }

// row is one of the bankRow values; setupRowPosition turns it into the position openSetupPage
// highlights.
void returnToBankControlSetup(uint8_t row) {
    openSetupPage(bankControlSetupPage, setupRowPosition(bankControlSetup, row));
}
