// BANK and PITCH CONTROL SETUP, IDENTIFY SERVO and SERVO TEST&CHECKS: the wraps of every numeric
// row at both ends, the multiplier, the moves and the clamp of the ground rows, the limits from
// the reported positions, identification and the five test positions.
#include <gtest/gtest.h>

#include <string>

#include "airdata/airdata.h"
#include "links/autopilot.h"
#include "links/autopilot_setup_page.h"
#include "links/bank_control_setup_page.h"
#include "links/identify_servo_page.h"
#include "links/pitch_control_setup_page.h"
#include "links/servo_bus.h"
#include "links/servo_test_page.h"
#include "page_driver.h"
#include "records/records.h"
#include "ui/kit/page.h"
#include "ui/main_screen.h"

namespace {

// Key codes fed to pagePress: EXIT leaves to the main screen, BACK returns to the parent page, the
// step key cycles the multiplier, PUSH acts on the highlighted row or enters edit mode, and plus
// and minus move the highlight or change a value being edited.
constexpr uint8_t keyExit = 1, keyBack = 2, keyStep = 3, keyPush = 6, keyPlus = 7, keyMinus = 8;

// Each test starts on the ground, with no airspeed and no flight, both servos fitted and the
// autopilot powered; the defaults are applied first so that the overrides after them stick.
class ControlSetup : public ::testing::Test {
  protected:
    void SetUp() override {
        applySettingsDefaults();
        installTopPages();
        unitSettings.apBankServoInstalled = 1;
        unitSettings.apPitchServoInstalled = 1;
        indicatedAirspeedMph = 0;
        flightActive = 0;
        keyCode = 0;
        bankServoPosition = pitchServoPosition = 0;
        autopilotPowerOn();
    }
    // The frame after opening draws the rows, so the row text and highlight are ready before the
    // first key press or row check.
    void open(PageHandler page, uint8_t row) {
        openSetupPage(page, row);
        pageFrame();
    }
    // Matches a substring because a row holds its label followed by the value, and sometimes a
    // position after that.
    static bool rowShows(uint8_t row, const std::string& text) { return pageRow(row).find(text) != std::string::npos; }
};

// A servo message carries its target position little-endian in bytes 3 and 4; for example, bytes
// 0xA0 and 0x0F read as 4000.
uint16_t messagePosition(const uint8_t* message) { return (uint16_t)(message[3] | message[4] << 8); }

// Each case writes a start value, opens the page on its row, enters edit mode and presses one key,
// then checks the stored value and the redrawn text. Wrapping goes to the opposite end instead of
// clamping: turn rate 40 plus gives 10, shown as 1.0, and low ASI 50 minus 100 gives 450. A step
// equal to the value also wraps, so descent VSI 100 minus 100 gives 2000, while 150 minus 100
// gives 50. For bank magnitude, the stored and shown numbers differ, so 33 shows as 11.
TEST_F(ControlSetup, EveryNumberWrapsToTheEndsOfItsRow) {
    struct Case {
        const char* what;
        bool pitch;
        uint8_t row;
        SetupField field;
        int32_t start;
        uint16_t multiplier;
        uint8_t key;
        int32_t stored;
        const char* shown;
    };
    const Case cases[] = {
        {"turn rate up", false, 0, SETUP_FIELD(unitSettings, apTurnRate), 40, 1, keyPlus, 10, "1.0"},
        {"turn rate down", false, 0, SETUP_FIELD(unitSettings, apTurnRate), 11, 1, keyMinus, 40, "4.0"},
        {"turn rate inside", false, 0, SETUP_FIELD(unitSettings, apTurnRate), 25, 1, keyPlus, 26, "2.6"},
        {"bank torque up", false, 1, SETUP_FIELD(unitSettings, apBankTorque), 100, 1, keyPlus, 0, "0%"},
        {"bank torque down", false, 1, SETUP_FIELD(unitSettings, apBankTorque), 0, 1, keyMinus, 100, "100%"},
        {"bank magnitude up", false, 2, SETUP_FIELD(unitSettings, apBankMagnitude), 57, 1, keyPlus, 2, ": 0"},
        {"bank magnitude down", false, 2, SETUP_FIELD(unitSettings, apBankMagnitude), 2, 1, keyMinus, 60, ": 20"},
        {"bank magnitude inside", false, 2, SETUP_FIELD(unitSettings, apBankMagnitude), 30, 1, keyPlus, 33, ": 11"},
        {"low ASI up", true, 0, SETUP_FIELD(unitSettings, apLowAsiNoseDown), 449, 1, keyPlus, 10, "10mph"},
        {"low ASI down X100", true, 0, SETUP_FIELD(unitSettings, apLowAsiNoseDown), 50, 100, keyMinus, 450, "450mph"},
        {"high ASI down", true, 1, SETUP_FIELD(unitSettings, apHighAsiNoseUp), 11, 1, keyMinus, 450, "450mph"},
        {"high ASI up X10", true, 1, SETUP_FIELD(unitSettings, apHighAsiNoseUp), 90, 10, keyPlus, 100, "100mph"},
        {"ascent VSI up", true, 2, SETUP_FIELD(unitSettings, apAscentVsi), 1999, 1, keyPlus, 0, "0ft/min"},
        {"ascent VSI down", true, 2, SETUP_FIELD(unitSettings, apAscentVsi), 0, 1, keyMinus, 2000, "2000ft/min"},
        {"descent VSI step equal", true, 3, SETUP_FIELD(unitSettings, apDescentVsi), 100, 100, keyMinus, 2000, "2000"},
        {"descent VSI step smaller", true, 3, SETUP_FIELD(unitSettings, apDescentVsi), 150, 100, keyMinus, 50, "50"},
        {"pitch torque down", true, 4, SETUP_FIELD(unitSettings, apPitchTorque), 0, 1, keyMinus, 100, "100%"},
        {"pitch torque up", true, 4, SETUP_FIELD(unitSettings, apPitchTorque), 100, 1, keyPlus, 0, "0%"},
        {"pitch magnitude up", true, 6, SETUP_FIELD(unitSettings, apPitchMagnitude), 40, 1, keyPlus, 1, ": 1"},
        {"pitch magnitude down", true, 6, SETUP_FIELD(unitSettings, apPitchMagnitude), 2, 1, keyMinus, 40, ": 40"},
        {"heading control cycles", false, 3, SETUP_FIELD(unitSettings, apHeadingControl), 2, 1, keyPlus, 0, "SLOW"},
        {"recalled speed up", true, 5, SETUP_FIELD(unitSettings, apAltitudeControl), 9, 1, keyPlus, 0, "SLOW"},
        {"recalled speed down", true, 7, SETUP_FIELD(unitSettings, apPitchVsiReaction), 9, 1, keyMinus, 2, "FAST"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeSetupField(c.field, c.start);
        open(c.pitch ? pitchControlSetupPage : bankControlSetupPage, c.row);
        // Set after open because opening a page resets the multiplier to 1.
        stepMultiplier = c.multiplier;
        pagePress(keyPush);
        // Stops the case here if PUSH did not enter edit mode, since plus and minus would
        // otherwise move the highlight instead of the value.
        ASSERT_EQ(editMode, 1);
        pagePress(c.key);
        EXPECT_EQ(readSetupField(c.field), c.stored);
        pageFrame();
        EXPECT_TRUE(rowShows(c.row, c.shown)) << pageRow(c.row);
    }
}

// An index past the named speeds leaves the value empty, so exact equality checks that nothing
// follows the label.
TEST_F(ControlSetup, ARecalledSpeedNameOutOfRangeShowsNothing) {
    unitSettings.apHeadingControl = 7;
    open(bankControlSetupPage, 3);
    EXPECT_EQ(pageRow(3), "HEADING CONTROL: ");
}

// On the descent VSI row, the step key cycles the multiplier 1, 10, 100 and back to 1. On the
// torque row and the first bank row it stays at 1.
TEST_F(ControlSetup, KeyThreeStepsOnlyTheAirspeedAndVerticalSpeedRows) {
    open(pitchControlSetupPage, 3);
    for (uint16_t expected : {10, 100, 1}) {
        pagePress(keyStep);
        EXPECT_EQ(stepMultiplier, expected);
    }
    open(pitchControlSetupPage, 4);
    pagePress(keyStep);
    EXPECT_EQ(stepMultiplier, 1);
    open(bankControlSetupPage, 0);
    pagePress(keyStep);
    EXPECT_EQ(stepMultiplier, 1);
}

// The number of rows depends on the ground state. The bank page has rows 0 to 7 when stopped but
// only 0 to 3 at 31 mph or in flight. The pitch page has rows 0 to 11 at 30 mph and 0 to 7 at 45.
// Minus from row 0 wraps to the last row, plus wraps back to 0, and the counted presses walk
// forward to the last row.
TEST_F(ControlSetup, TheHighlightWrapsOverTheRowsThatExist) {
    struct Case {
        bool pitch;
        uint16_t airspeed;
        uint8_t flight;
        uint8_t last;
    };
    for (const Case c : {Case{false, 0, 0, 7}, Case{false, 31, 0, 3}, Case{false, 0, 1, 3}, Case{true, 30, 0, 11},
                         Case{true, 45, 0, 7}}) {
        SCOPED_TRACE(testing::Message() << c.pitch << " " << c.airspeed << " " << (int)c.flight);
        indicatedAirspeedMph = c.airspeed;
        flightActive = c.flight;
        open(c.pitch ? pitchControlSetupPage : bankControlSetupPage, 0);
        pagePress(keyMinus);
        EXPECT_EQ(selectedRow, c.last);
        pagePress(keyPlus);
        EXPECT_EQ(selectedRow, 0);
        pagePress(keyPlus, c.last);
        EXPECT_EQ(selectedRow, c.last);
    }
}

// Airspeed rises after the page opens on IDENTIFY, so the press finds the ground rows gone and
// acts on row 7 instead of opening identification.
TEST_F(ControlSetup, LeavingTheGroundMovesTheHighlightOffTheGroundRows) {
    open(pitchControlSetupPage, pitchRowIdentify);
    indicatedAirspeedMph = 31;
    pagePress(keyPush);  // acted on row 7, not on IDENTIFY
    EXPECT_EQ(currentPage, pitchControlSetupPage);
    EXPECT_EQ(selectedRow, 7);

    unitSettings.apBankLeftLimit = 5;
    reportServo(servoBank, 1234, false);
    indicatedAirspeedMph = 0;
    open(bankControlSetupPage, bankRowLeftLimit);
    // Flight starts after the page opens on the left limit row, so the press must not store the
    // reported 1234, and the highlight drops to row 3.
    flightActive = 1;
    pagePress(keyPush);
    // The unary plus promotes the stored field to int to match the literal.
    EXPECT_EQ(+unitSettings.apBankLeftLimit, 5);
    EXPECT_EQ(selectedRow, 3);
}

// PUSH on a limit row copies the servo's last reported position into that limit; the row then
// shows the limit, and on some rows the current position as well.
TEST_F(ControlSetup, LimitRowsStoreTheReportedPosition) {
    reportServo(servoBank, 1234, false);
    reportServo(servoPitch, 3210, false);
    struct Case {
        PageHandler page;
        uint8_t row;
        const uint16_t* limit;
        uint16_t expected;
        const char* shown;
    };
    const Case cases[] = {
        {bankControlSetupPage, bankRowLeftLimit, &unitSettings.apBankLeftLimit, 1234, "BANK LEFT LIMIT: 1234  POSITION: 1234"},
        {bankControlSetupPage, bankRowRightLimit, &unitSettings.apBankRightLimit, 1234, "BANK RIGHT LIMIT: 1234"},
        {pitchControlSetupPage, pitchRowDownLimit, &unitSettings.apPitchDownLimit, 3210, "PITCH PITCH DOWN LIMIT: 3210"},
        {pitchControlSetupPage, pitchRowUpLimit, &unitSettings.apPitchUpLimit, 3210, "PITCH PITCH UP LIMIT: 3210  POSITION: 3210"},
    };
    for (const Case& c : cases) {
        open(c.page, c.row);
        pagePress(keyPush);
        EXPECT_EQ(*c.limit, c.expected);
        pageFrame();
        EXPECT_TRUE(rowShows(c.row, c.shown)) << pageRow(c.row);
    }
}

// With no fresh reply after the start, identification ends on the COMMUNICATION ERROR message. Any
// key there returns to the control page on the row it came from, and CANCEL on the identify page
// does the same.
TEST_F(ControlSetup, IdentifyEndsOnCommunicationErrorAndReturnsToItsRow) {
    struct Case {
        PageHandler page;
        uint8_t row;
        uint8_t servo;
    };
    for (const Case c : {Case{bankControlSetupPage, bankRowIdentify, servoBank},
                         Case{pitchControlSetupPage, pitchRowIdentify, servoPitch}}) {
        open(c.page, c.row);
        pagePress(keyPush);
        ASSERT_EQ(currentPage, identifyServoPage);
        EXPECT_EQ(selectedServo, c.servo);
        servoReplyCount = 2;  // an earlier answer does not count
        pagePress(keyPlus);
        pagePress(keyPush);
        EXPECT_EQ(currentPage, messageWordsPage);
        pageFrame();
        EXPECT_EQ(pageRowLabels(), "COMMUNICATION|ERROR");
        pagePress(keyMinus);
        EXPECT_EQ(currentPage, c.page);
        EXPECT_EQ(selectedRow, c.row);

        pagePress(keyPush);
        pagePress(keyPush);  // CANCEL
        EXPECT_EQ(currentPage, c.page);
        EXPECT_EQ(selectedRow, c.row);
    }
}

// The test runs from the second limit to the first in four equal steps, for example 3000, 2500,
// 2000, 1500, 1000. From 100 down to 4000, the numbers require a 4096-count circle: the 196-count
// path crosses zero in steps of 49. The last case shows that a limit stored past the circle is
// reduced first.
TEST_F(ControlSetup, TheTestDrivesTheServoToItsFivePositions) {
    struct Case {
        bool pitch;
        uint16_t first, second;
        uint16_t positions[5];
    };
    const Case cases[] = {
        {false, 1000, 3000, {3000, 2500, 2000, 1500, 1000}},
        {false, 4000, 100, {100, 51, 2, 4049, 4000}},
        {true, 1000, 3000, {3000, 2500, 2000, 1500, 1000}},
        {true, 4000 + servoCircle, 100, {100, 51, 2, 4049, 4000}},  // a recalled limit past the circle
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pitch ? "pitch" : "bank");
        (c.pitch ? unitSettings.apPitchDownLimit : unitSettings.apBankLeftLimit) = c.first;
        (c.pitch ? unitSettings.apPitchUpLimit : unitSettings.apBankRightLimit) = c.second;
        open(c.pitch ? pitchControlSetupPage : bankControlSetupPage, c.pitch ? (uint8_t)pitchRowTest : (uint8_t)bankRowTest);
        pagePress(keyPush);
        ASSERT_EQ(currentPage, servoTestPage);
        for (uint8_t row = 0; row < 5; row++) {
            pagePress(keyPush);
            // Each PUSH sends the highlighted row's position, and plus then moves to the next row;
            // five plus presses wrap the highlight back to row 0.
            EXPECT_EQ(messagePosition(c.pitch ? pitchServoMessage : bankServoMessage), c.positions[row]) << (int)row;
            pagePress(keyPlus);
        }
        EXPECT_EQ(selectedRow, 0);
        pagePress(keyBack);
        EXPECT_EQ(servoCommandActive, 0);
        EXPECT_EQ(currentPage, c.pitch ? pitchControlSetupPage : bankControlSetupPage);
        EXPECT_EQ(selectedRow, c.pitch ? (uint8_t)pitchRowTest : (uint8_t)bankRowTest);
    }
}

// A frame at 60 mph drops the active command, and PUSH in the air sends nothing on the bus. Back
// on the ground, PUSH commands again, and EXIT releases the servo while leaving to the main
// screen.
TEST_F(ControlSetup, TheTestCommandsNothingInTheAirAndExitReleases) {
    unitSettings.apBankLeftLimit = 1000;
    unitSettings.apBankRightLimit = 3000;
    openServoTest(servoBank);
    pageFrame();
    pagePress(keyPush);
    EXPECT_EQ(servoCommandActive, 1);
    // Saved so the airborne press can be shown to add no bus command.
    uint32_t sent = busCommandCount;

    indicatedAirspeedMph = 60;
    pageFrame();
    EXPECT_EQ(servoCommandActive, 0);
    pagePress(keyPush);
    EXPECT_EQ(servoCommandActive, 0);
    EXPECT_EQ(busCommandCount, sent);

    indicatedAirspeedMph = 0;
    pagePress(keyPush);
    EXPECT_EQ(servoCommandActive, 1);
    pagePress(keyExit);
    EXPECT_EQ(servoCommandActive, 0);
    EXPECT_EQ(currentPage, mainScreenPage);
}

// Opening either control page from autopilot setup starts on row 0 with the multiplier reset to 1.
// BACK returns to the autopilot setup row that opened it.
TEST_F(ControlSetup, AutopilotSetupOpensBothPagesAndBackReturnsToTheirRows) {
    for (uint8_t row : {autopilotRowBankControl, autopilotRowPitchControl}) {
        open(autopilotSetupPage, row);
        stepMultiplier = 100;
        pagePress(keyPush);
        EXPECT_EQ(currentPage, row == autopilotRowBankControl ? bankControlSetupPage : pitchControlSetupPage);
        EXPECT_EQ(selectedRow, 0);
        EXPECT_EQ(stepMultiplier, 1);
        pagePress(keyBack);
        EXPECT_EQ(currentPage, autopilotSetupPage);
        EXPECT_EQ(selectedRow, row);
    }
}

}  // namespace
