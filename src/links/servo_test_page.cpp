/*
 * Drives the bank or pitch servo to one of five positions between its two stored limits, on the
 * ground only. openServoTest records the servo and the current ground state. servoTestPage then
 * runs one of two descriptors that share testRows but differ in title and parent. Each row's
 * action goes through commandRow, which picks the limits for the servo and passes
 * servoTestPosition's result to commandServo. Both descriptors name releaseServos as their leave
 * hook, and servoTestPage also calls it when the aircraft leaves the ground.
 */
#include "links/servo_test_page.h"

#include "airdata/airdata.h"
#include "links/autopilot.h"
#include "links/bank_control_setup_page.h"
#include "links/pitch_control_setup_page.h"
#include "records/records.h"

static uint8_t testOnGround;  // 1 while the page last saw the aircraft on the ground

uint16_t servoTestPosition(uint8_t row, uint16_t first, uint16_t second) {
    // A limit from a recalled settings image may lie past the circle: it is taken round it.
    first = (uint16_t)(first % servoCircle);
    second = (uint16_t)(second % servoCircle);
    // Row 0 gives the second limit, and row 4 or any row past it gives the first. Rows 1 to 3 pass
    // 3, 2 and 1 to servoPositionAt.
    switch (row) {
    case 0: return second;
    case 1: return servoPositionAt(first, second, 3);
    case 2: return servoPositionAt(first, second, 2);
    case 3: return servoPositionAt(first, second, 1);
    default: return first;
    }
}

// Key 6 on a row: only on the ground does a servo move.
static void commandRow(uint8_t row) {
    // In the air a push does nothing, so no servo command is sent.
    if (!aircraftOnGround()) return;
    bool pitch = selectedServo == servoPitch;
    uint16_t first = pitch ? unitSettings.apPitchDownLimit : unitSettings.apBankLeftLimit;
    uint16_t second = pitch ? unitSettings.apPitchUpLimit : unitSettings.apBankRightLimit;
    commandServo(servoTestPosition(row, first, second));
}

static const SetupRow testRows[] = {
    {.label = "SET SERVO TO POS 1 FULL", .kind = rowAction, .action = [] { commandRow(0); },
     .doc = "push: to the right or up limit (on the ground)"},
    {.label = "SET SERVO TO POS 1 HALF", .kind = rowAction, .action = [] { commandRow(1); },
     .doc = "push: three quarters of the way from the left or down limit"},
    {.label = "SET SERVO TO CENTER", .kind = rowAction, .action = [] { commandRow(2); },
     .doc = "push: half way between the limits"},
    {.label = "SET SERVO TO POS 2 HALF", .kind = rowAction, .action = [] { commandRow(3); },
     .doc = "push: a quarter of the way"},
    {.label = "SET SERVO TO POS 2 FULL", .kind = rowAction, .action = [] { commandRow(4); },
     .doc = "push: to the left or down limit"},
};

const SetupPage servoTestEntry = {
    .title = "BANK CONTROL SETUP",
    .subtitle = "BANK SERVO TEST&CHECKS",
    .rows = testRows,
    .parent = bankControlSetupPage,
    .parentRow = bankRowTest,
    .leave = releaseServos,
    .rowCount = setupRowCount(testRows),
    .name = "servoTestPage",
    .handler = servoTestPage,
    .open = [] { openServoTest(selectedServo); },
    .reached = "BANK or PITCH CONTROL SETUP, ... SERVO TEST&CHECKS (on the ground); titled by the servo",
};

// This pitch variant has no name, handler or open of its own. It is reached only through
// servoTestPage when the pitch servo is selected.
static const SetupPage pitchServoTest = {
    .title = "PITCH CONTROL SETUP",
    .subtitle = "PITCH SERVO TEST&CHECKS",
    .rows = testRows,
    .parent = pitchControlSetupPage,
    .parentRow = pitchRowTest,
    .leave = releaseServos,
    .rowCount = setupRowCount(testRows),
};

void servoTestPage() {
    // Leaving the ground with the page open frees the servos once.
    uint8_t ground = aircraftOnGround();
    // testOnGround is updated right after, so the release happens only on the frame of the change.
    // Example: 1 then 0 releases, but 0 then 0 does not.
    if (!ground && testOnGround) releaseServos();
    testOnGround = ground;
    runSetupPage(selectedServo == servoPitch ? pitchServoTest : servoTestEntry);
}

void openServoTest(uint8_t servo) {
    selectedServo = servo;
    // Starting from the present state means a page opened in the air does not release on its first
    // frame.
    testOnGround = aircraftOnGround();
    openSetupPage(servoTestPage);
}
