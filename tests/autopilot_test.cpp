// The autopilot's display side: servo positions on the short arc, the servo messages and bus
// words, engaging and its reasons, the AUTOPILOT overlay's keys, the preflight steps and their
// three endings, the notices and what power-on clears.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "airdata/airdata.h"
#include "gfx/palette.h"
#include "gfx/primitives.h"
#include "host/tick.h"
#include "links/ap_preflight_overlay.h"
#include "links/autopilot.h"
#include "links/autopilot_notices.h"
#include "links/autopilot_overlay.h"
#include "links/servo_bus.h"
#include "nav/navigation.h"
#include "platform/host_flags.h"
#include "platform/time_base.h"
#include "records/records.h"
#include "records/working_state.h"
#include "ui/kit/page.h"
#include "ui/main_screen.h"
#include "ui/quick_menu.h"

namespace {

// Reads one palette index from the frame buffer, which is stored row after row, so (240, 70) is
// entry 70 × screenWidth + 240.
uint8_t pixel(int x, int y) { return frameBuffer[y * screenWidth + x]; }

class Autopilot : public ::testing::Test {
  protected:
    // Every test begins on the main screen with default settings, no overlay, no key, the AHRS
    // present, no active leg, zero airspeed and both servo records zeroed. autopilotPowerOn runs
    // last so that engagement, notices and servo messages start cleared.
    void SetUp() override {
        applySettingsDefaults();
        installTopPages();
        currentPage = mainScreenPage;
        displayPage = 0;
        overlayHandler = nullptr;
        overlayCountdown = 0;
        keyCode = 0;
        // A tick count well above 1001 keeps the answer times that prepareServo derives, tickCount
        // − 1000 and tickCount − 1001, above zero.
        tickCount = 50000;
        ahrsPresent = 1;
        navActive = 0;
        indicatedAirspeedMph = 0;
        bankServoStatus = pitchServoStatus = {};
        bankServoPosition = pitchServoPosition = 0;
        autopilotPowerOn();
    }
    // One main-screen frame with a key.
    void press(uint8_t key) {
        // The page sees the key on the one frame that follows, which is how each overlay key below
        // is delivered.
        keyCode = key;
        currentPage();
    }
    void frame() { currentPage(); }
};

// Positions lie on a circle of 4096 counts, and k is the number of quarters of the way from first
// toward second along the shorter arc. From 4000 to 100 is 196 counts across zero, so k 2 gives
// 4000 + 98 = 4098, which wraps to 2. From 100 toward 4000 the arc runs down, so k 1 gives 100 −
// 49 = 51 and k 3 gives 100 − 147 = 4049. The half-circle tie from 0 to 2048 lands on 3072. 65535
// counts as 4095, one count from 0, and half of that single count leaves it at 4095.
TEST(ServoPositionAt, TakesTheShortArc) {
    struct Case {
        uint16_t first, second;
        uint8_t k;
        uint16_t want;
    } cases[] = {
        {4000, 100, 2, 2},    {100, 4000, 3, 4049}, {100, 4000, 1, 51},  {0, 2048, 2, 3072},
        {1000, 3000, 2, 2000}, {3900, 200, 2, 2},   {200, 3900, 2, 2},   {500, 500, 3, 500},
        // Limits from a recalled image past the circle count modulo 4096.
        {4096 + 1000, 3000, 2, 2000}, {65535, 0, 2, 4095},
    };
    for (const Case& c : cases)
        EXPECT_EQ(servoPositionAt(c.first, c.second, c.k), c.want) << c.first << " " << c.second << " " << (int)c.k;
}

// Each message text is five hex bytes, and the bus word carries its last four with the second byte
// lowest: 04 01 41 00 08 gives 0x08004101. The second byte tells bank (01) from pitch (02), and
// the last two hold the position low byte first (2048 is 00 08). The torque level sits in the high
// nibble of the third byte: 30% is level 4, as the label below shows, and 100% or more is level
// 15.
TEST_F(Autopilot, ServoMessagesAndBusWords) {
    struct Case {
        uint8_t servo;
        uint16_t position;
        uint8_t torque;
        const char* message;
        uint32_t word;
    } cases[] = {
        {servoBank, 2048, 30, "0401410008", 0x08004101},
        {servoPitch, 4049, 100, "0402F1D10F", 0x0FD1F102},
        {servoBank, 100, 0, "0401016400", 0x00640101},
        {servoPitch, 10, 255, "0402F10A00", 0x000AF102},  // a recalled torque past 100: level 15
    };
    // Both servos are installed so that every case is sent; the uninstalled case comes after the
    // loop.
    unitSettings.apBankServoInstalled = unitSettings.apPitchServoInstalled = 1;
    for (const Case& c : cases) {
        selectedServo = c.servo;
        unitSettings.apBankTorque = unitSettings.apPitchTorque = c.torque;
        // Counting before the call proves that each commandServo sends exactly one bus command.
        uint32_t sent = busCommandCount;
        commandServo(c.position);
        EXPECT_EQ(busCommandCount, sent + 1);
        EXPECT_EQ(lastBusCommand.identifier, 0x80000u);
        EXPECT_EQ(lastBusCommand.code, 17);
        EXPECT_EQ(lastBusCommand.words[0], c.word);
        EXPECT_EQ(lastBusCommand.words[1], 0u);
        EXPECT_STREQ(c.servo == servoBank ? bankServoMessageText : pitchServoMessageText, c.message);
        // The other servo's message is cleared.
        EXPECT_STREQ(c.servo == servoBank ? pitchServoMessageText : bankServoMessageText, "0000000000");
        EXPECT_EQ(servoCommandActive, 1);
    }
    // After a command the label reads back drive, torque and level, and busCommandWords shows both
    // words as eight hex digits each. releaseServos turns the label to RELEASED and clears
    // servoCommandActive.
    char label[80];
    selectedServo = servoBank;
    unitSettings.apBankTorque = 30;
    commandServo(2048);
    servoLabelText(servoBank, label, sizeof label);
    EXPECT_STREQ(label, "BANK: DRIVE 2048, TORQUE 30% (LEVEL 4)");
    EXPECT_STREQ(busCommandWords, "08004101 00000000");
    releaseServos();
    servoLabelText(servoBank, label, sizeof label);
    EXPECT_STREQ(label, "BANK: RELEASED");
    EXPECT_EQ(servoCommandActive, 0);

    // A servo not installed is sent nothing.
    unitSettings.apPitchServoInstalled = 0;
    // With pitch uninstalled the count stays put, and its message keeps the zeros that the earlier
    // bank commands left it.
    selectedServo = servoPitch;
    uint32_t sent = busCommandCount;
    commandServo(1000);
    EXPECT_EQ(busCommandCount, sent);
    EXPECT_STREQ(pitchServoMessageText, "0000000000");

    // realignAhrs goes out on the same bus as code 19 with both words zero, and the label ends
    // with the running count of commands sent.
    realignAhrs();
    EXPECT_EQ(lastBusCommand.code, 19);
    EXPECT_EQ(lastBusCommand.words[0], 0u);
    EXPECT_EQ(lastBusCommand.words[1], 0u);
    busCommandLabelText(label, sizeof label);
    EXPECT_EQ(std::string(label), "LAST: CODE 19, 00000000 00000000 (" + std::to_string(busCommandCount) + " SENT)");
}

// The five conditions prepareServo can give one servo, from not installed, through installed but
// never heard, to heard too long ago.
enum ServoState : uint8_t { absent, answering, neverAnswered, faulted, silent };

// Installs the servo for every state but absent and rebuilds its status. Answering and faulted
// carry a time stamp 1000 ticks back, silent 1001 ticks back, and neverAnswered keeps the zeroed
// record. The engaging cases show that 1000 ticks still counts as answering while 1001 counts as
// silent; faulted differs from answering only by servoFaultBit.
void prepareServo(ServoState state, uint8_t& installed, ServoStatus& status) {
    installed = state != absent;
    status = {};
    if (state == answering || state == faulted) status = {tickCount - 1000, 0, 1, 1};
    if (state == faulted) status.status = servoFaultBit;
    if (state == silent) status = {tickCount - 1001, 0, 1, 1};
}

// Source 1 reports GPS AHRS even with both servos answering, and source 2 or a missing AHRS
// reports NO AHRS. An absent servo never blocks engaging, and on engaging only an answering servo
// is made active, so an absent servo's active flag stays 0.
TEST_F(Autopilot, EngagingOrItsReason) {
    struct Case {
        uint8_t source, ahrs;
        ServoState pitch, bank;
        const char* reason;  // "" engages
    } cases[] = {
        {0, 1, absent, absent, ""},
        {0, 0, absent, absent, "NO AHRS"},
        {2, 1, absent, absent, "NO AHRS"},
        {1, 1, absent, absent, "GPS AHRS"},
        {1, 1, answering, answering, "GPS AHRS"},
        {0, 1, answering, answering, ""},
        {0, 1, neverAnswered, absent, "PITCH SERVO"},
        {0, 1, faulted, answering, "PITCH SERVO"},
        {0, 1, silent, answering, "PITCH SERVO"},
        {0, 1, answering, neverAnswered, "BANK SERVO"},
        {0, 1, absent, faulted, "BANK SERVO"},
        {0, 1, absent, silent, "BANK SERVO"},
        {0, 1, absent, answering, ""},
    };
    for (const Case& c : cases) {
        // Resetting per case is needed because engageAutopilot toggles: a case left engaged would
        // make the next call disengage instead.
        SetUp();
        unitSettings.attitudeSource = c.source;
        ahrsPresent = c.ahrs;
        prepareServo(c.pitch, unitSettings.apPitchServoInstalled, pitchServoStatus);
        prepareServo(c.bank, unitSettings.apBankServoInstalled, bankServoStatus);
        engageAutopilot();
        // The case's index, printed with each failure to tell the cases apart.
        std::string where = std::to_string(&c - cases);
        EXPECT_STREQ(apFailText(apFailReason), c.reason) << where;
        bool engaged = c.reason[0] == 0;
        EXPECT_EQ(apEngaged, engaged ? 1 : 0) << where;
        EXPECT_EQ(pitchServoActive, engaged && c.pitch == answering ? 1 : 0) << where;
        EXPECT_EQ(bankServoActive, engaged && c.bank == answering ? 1 : 0) << where;
    }
    // Engaged, the same call disengages.
    engageAutopilot();
    EXPECT_EQ(apEngaged, 0);
    EXPECT_EQ(bankServoActive, 0);
    EXPECT_STREQ(apFailText(200), "");
}

TEST_F(Autopilot, OverlayKeysAndItsTimeOut) {
    // No servo: key 4 of the EFIS layout opens nothing.
    press(4);
    EXPECT_EQ(overlayCountdown, 0);
    // An installed pitch servo stamped at the current tick counts as answering, so key 4 now opens
    // the overlay, and opening it clears the stale fail reason 3.
    unitSettings.apPitchServoInstalled = 1;
    pitchServoStatus = {tickCount, 0, 1, 1};
    apFailReason = 3;
    press(4);
    EXPECT_EQ(overlayHandler, autopilotOverlay);
    EXPECT_EQ(apFailReason, 0);

    // BUGS: the bugs to the true heading (mode TRUE) and to the altitude, 0 below sea level.
    unitSettings.headingMode = 1;
    // In TRUE mode a true heading of 360 becomes a bug of 0, and an altitude of −200 gives an
    // altitude bug of 0. Engaging through BUGS also closes the overlay, leaving the countdown at
    // 0.
    trueHeading = 360;
    magneticHeading = 350;
    altitude = -200;
    altitudeBug = 5000;
    press(2);
    EXPECT_EQ(apEngaged, 1);
    EXPECT_EQ(apMode, 0);
    EXPECT_EQ(+headingBug, 0);
    EXPECT_EQ(+altitudeBug, 0);
    EXPECT_EQ(overlayCountdown, 0);

    // WPT does nothing without a leg; with one it keeps the heading bug and follows the leg.
    press(4);
    press(4);  // disengages
    EXPECT_EQ(apEngaged, 0);
    press(4);  // disengaged: nothing
    EXPECT_EQ(apEngaged, 0);
    press(3);
    EXPECT_EQ(apEngaged, 0);
    // With a leg, WPT engages in mode 1, sets the altitude bug to the current 4500 and leaves the
    // heading bug at 123.
    navActive = 1;
    unitSettings.headingMode = 0;
    altitude = 4500;
    headingBug = 123;
    press(3);
    EXPECT_EQ(apEngaged, 1);
    EXPECT_EQ(apMode, 1);
    EXPECT_EQ(+altitudeBug, 4500);
    EXPECT_EQ(+headingBug, 123);

    // BUGS on an engaged autopilot moves the bugs to the magnetic heading.
    press(4);
    // With headingMode 0 the heading bug goes to the magnetic 350, not the true 360, and the mode
    // returns to 0 from WPT's 1.
    press(2);
    EXPECT_EQ(+headingBug, 350);
    EXPECT_EQ(apMode, 0);

    // A failure shows its box and keeps the window open; ten slow blocks close it.
    engageAutopilot();
    // The engageAutopilot just above toggles off the engagement that BUGS left. With the fault bit
    // set, the BUGS press then fails, resets the countdown to overlayOpenTime and draws the red
    // failure box at (136, 101).
    pitchServoStatus.status = servoFaultBit;
    press(4);
    press(2);
    EXPECT_EQ(apEngaged, 0);
    EXPECT_EQ(overlayCountdown, overlayOpenTime);
    frame();
    EXPECT_EQ(pixel(136, 101), colourRed);
    // Twenty Timer1Timer calls make one slow block of the countdown: after 180 calls the window is
    // still open, and the next 20 close it.
    for (int i = 0; i < 9 * 20; i++) Timer1Timer();
    frame();
    EXPECT_NE(overlayCountdown, 0);
    for (int i = 0; i < 20; i++) Timer1Timer();
    EXPECT_EQ(overlayCountdown, 0);
}

// Both servos are installed at 30% torque. The bank limits are 3900 left and 200 right, which
// straddle zero, and the pitch limits are 1000 up and 3000 down.
class Preflight : public Autopilot {
  protected:
    void SetUp() override {
        Autopilot::SetUp();
        unitSettings.apBankServoInstalled = unitSettings.apPitchServoInstalled = 1;
        unitSettings.apBankLeftLimit = 3900;
        unitSettings.apBankRightLimit = 200;
        unitSettings.apPitchUpLimit = 1000;
        unitSettings.apPitchDownLimit = 3000;
        unitSettings.apBankTorque = unitSettings.apPitchTorque = 30;
    }
    void open() {
        openApPreflight();
        frame();
    }
    // The commanded position from a servo message: bytes 3 and 4, low byte first, the same layout
    // as the message texts.
    uint16_t driven(const uint8_t* message) { return (uint16_t)(message[3] | message[4] << 8); }
};

TEST_F(Preflight, BothServosStepThroughOnNext) {
    // Bank zero is the short-arc midpoint of 3900 and 200, which wraps to 2, and pitch zero is the
    // midpoint of 1000 and 3000, which is 2000; both match servoPositionAt with k 2. Step 4 never
    // appears, and each step resets the countdown to overlayOpenTime. NEXT after the last step
    // closes the window and releases both servos.
    open();
    struct Step {
        uint8_t step;
        const char* text;
        uint8_t servo;
        uint16_t position;
    } steps[] = {{1, "BANK LEFT", servoBank, 3900}, {2, "BANK RIGHT", servoBank, 200}, {3, "BANK ZERO", servoBank, 2},
                 {5, "PITCH UP", servoPitch, 1000}, {6, "PITCH DOWN", servoPitch, 3000}, {7, "PITCH ZERO", servoPitch, 2000}};
    for (const Step& s : steps) {
        EXPECT_EQ(preflightStep, s.step);
        EXPECT_STREQ(preflightStepText(preflightStep), s.text);
        EXPECT_EQ(selectedServo, s.servo);
        EXPECT_EQ(driven(s.servo == servoBank ? bankServoMessage : pitchServoMessage), s.position);
        EXPECT_EQ(overlayCountdown, overlayOpenTime);
        press(2);
    }
    EXPECT_EQ(overlayCountdown, 0);
    EXPECT_EQ(servoCommandActive, 0);
    EXPECT_STREQ(pitchServoMessageText, "0000000000");
}

TEST_F(Preflight, PitchOnlyStartsWithPitchUp) {
    // Without a bank servo the steps start at PITCH UP, step 5.
    unitSettings.apBankServoInstalled = 0;
    open();
    EXPECT_EQ(preflightStep, 5);
    EXPECT_EQ(selectedServo, servoPitch);
    press(1);  // EXIT releases
    EXPECT_EQ(overlayCountdown, 0);
    EXPECT_EQ(servoCommandActive, 0);
}

TEST_F(Preflight, StepsEndByTimeOrByTheReportedLimit) {
    open();
    // Step 1 began when the window opened at tick 50000. At 55000 it holds and at 55001 it moves
    // on, so the time limit is passed only beyond 5000 ticks. The right-limit report made during
    // step 1 does not end step 2.
    reportServo(servoBank, 200, false);  // the right limit, reported before its step
    tickCount += 5000;
    frame();
    EXPECT_EQ(preflightStep, 1);
    tickCount += 1;
    frame();
    EXPECT_EQ(preflightStep, 2);
    // A report from before the step does not end it, nor a position short of the limit.
    reportServo(servoBank, 199, false);
    frame();
    EXPECT_EQ(preflightStep, 2);
    // Only a report at the step's own limit, 200, made after the step began, ends step 2.
    reportServo(servoBank, 200, false);
    frame();
    EXPECT_EQ(preflightStep, 3);
    // The zero step waits for time or NEXT even when the servo reports its position.
    reportServo(servoBank, 2, false);
    // The zero step ignores a report at its target, 2.
    frame();
    EXPECT_EQ(preflightStep, 3);
}

TEST_F(Preflight, AirspeedHoldsTheSteps) {
    // An airspeed of 30 mph stops the steps at 0 and releases the servos, while the window stays
    // open with the red box. At 29 mph the steps restart from step 1, not from the step that was
    // running, and one command is sent.
    open();
    press(2);
    EXPECT_EQ(preflightStep, 2);
    indicatedAirspeedMph = 30;
    frame();
    EXPECT_EQ(preflightStep, 0);
    EXPECT_EQ(servoCommandActive, 0);
    uint32_t sent = busCommandCount;
    press(2);  // NEXT does nothing while held
    // 800 Timer1Timer calls are 40 slow blocks at twenty calls each, four times what closes the
    // overlay in OverlayKeysAndItsTimeOut, yet the window stays open.
    for (int i = 0; i < 8 * 100; i++) {  // held open however long it waits
        Timer1Timer();
        if (i % 100 == 0) frame();
    }
    frame();
    EXPECT_EQ(preflightStep, 0);
    EXPECT_EQ(busCommandCount, sent);
    EXPECT_EQ(overlayHandler, apPreflightOverlay);
    EXPECT_EQ(pixel(136, 101), colourRed);
    indicatedAirspeedMph = 29;
    frame();
    EXPECT_EQ(preflightStep, 1);
    EXPECT_EQ(busCommandCount, sent + 1);
}

TEST_F(Preflight, QuickMenuRowOnTheGroundOnly) {
    // Rebuilds the quick menu and looks for the preflight row, which is missing at 31 mph or with
    // no servo installed.
    auto offered = [] {
        buildQuickMenu(0);
        for (uint8_t i = 0; i < quickMenuItemCount; i++)
            if (quickMenuItems[i] == quickApPreflight) return true;
        return false;
    };
    EXPECT_TRUE(offered());
    indicatedAirspeedMph = 31;
    EXPECT_FALSE(offered());
    indicatedAirspeedMph = 0;
    unitSettings.apBankServoInstalled = unitSettings.apPitchServoInstalled = 0;
    EXPECT_FALSE(offered());
}

// Layout 5 draws each frame 47 rows lower than layout 0. A pending message gets a frame of rows 66
// to 112, a guidance message a taller one down to row 133, and with neither nothing is drawn. An
// index past the message texts still draws the box without text.
TEST_F(Autopilot, NoticeFramesByLayout) {
    struct Case {
        uint8_t layout;
        uint8_t pending, index, guidance;
        int16_t top, bottom;  // the frame's rows; 0: no notice
        const char* line;
    } cases[] = {
        {0, 1, 1, 0, 66, 112, "BANK FAULT"},
        {5, 1, 4, 0, 113, 159, "PITCH CLUTCH"},
        {0, 0, 0, 2, 66, 133, "STARTING ASCENT"},
        {5, 0, 0, 4, 113, 180, "INTERCEPT ALTITUDE"},
        {0, 1, 9, 0, 66, 112, ""},  // an index past the texts: the box without a text
        {0, 0, 0, 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        clearScreen();
        apMessagePending = c.pending;
        apMessageIndex = c.index;
        apGuidanceMessage = c.guidance;
        drawAutopilotNotices(c.layout);
        if (c.top == 0) {
            EXPECT_EQ(pixel(240, 70), colourBlack);
            continue;
        }
        EXPECT_EQ(pixel(240, c.top), colourWhite) << (int)c.layout;
        EXPECT_EQ(pixel(240, c.bottom), colourWhite) << (int)c.layout;
        EXPECT_NE(pixel(240, c.bottom + 1), colourWhite) << (int)c.layout;
        // Within the box below the title: red, or white where a text is drawn.
        bool text = false;
        // Any white pixel in the band 23 to 37 rows below the frame's top, x 150 to 329, counts as
        // drawn text.
        for (int x = 150; x < 330; x++)
            for (int y = c.top + 23; y < c.top + 38; y++) text |= pixel(x, y) == colourWhite;
        EXPECT_EQ(text, c.line[0] != 0) << (int)c.layout << " " << (int)c.index;
    }
    // apGuidanceLine gives guidance 4's second line; guidance 5's first line is empty.
    EXPECT_STREQ(apGuidanceLine(4, 1), "INCREASE POWER");
    EXPECT_STREQ(apGuidanceLine(5, 0), "");
}

TEST_F(Autopilot, PowerOnForgetsTheEngagement) {
    // A real command first, so that servoCommandActive and the bank message are set before
    // power-on clears every flag, index and text checked below.
    unitSettings.apBankServoInstalled = 1;
    selectedServo = servoBank;
    commandServo(100);
    apEngaged = apFailReason = apMode = bankServoActive = pitchServoActive = 1;
    apMessagePending = apMessageIndex = apGuidanceMessage = 1;
    autopilotPowerOn();
    EXPECT_EQ(apEngaged + apFailReason + apMode + bankServoActive + pitchServoActive, 0);
    EXPECT_EQ(apMessagePending + apMessageIndex + apGuidanceMessage + servoCommandActive, 0);
    EXPECT_STREQ(bankServoMessageText, "0000000000");
}

}  // namespace
