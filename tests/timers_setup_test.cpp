// TIMERS SETUP and its pages: the rows and their values (also recalled values beyond their
// options), the key walk, the UTC offset's ends, the wrapping numbers, the digit pages (Hobbs
// time, maintenance and airframe timers, every page on its first digit), the code flows, SET UTC
// DATE & TIME, the Hobbs text, the shared digit entry, and the pictures of the README.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "gfx/primitives.h"
#include "host/host_state.h"
#include "nav/clock.h"
#include "page_driver.h"
#include "platform/host_flags.h"
#include "records/pages/airframe_timer_page.h"
#include "records/pages/code_message_page.h"
#include "records/pages/confirm_code_page.h"
#include "records/pages/current_code_page.h"
#include "records/pages/hobbs_code_entry_page.h"
#include "records/pages/hobbs_time_page.h"
#include "records/pages/maintenance_timer_page.h"
#include "records/pages/new_code_page.h"
#include "records/pages/set_clock_page.h"
#include "records/pages/timers.h"
#include "records/pages/timers_setup_page.h"
#include "records/records.h"
#include "records/timer_state.h"
#include "records/working_state.h"
#include "screen_file.h"
#include "ui/kit/digit_entry.h"
#include "ui/kit/page.h"
#include "ui/kit/setup_toolkit.h"
#include "ui/main_menu.h"
#include "ui/main_screen.h"

namespace {

// TIMERS SETUP's rows.
enum : uint8_t {
    rowSetClock = 0,
    rowUtcOffset = 1,
    rowSetHobbs = 2,
    rowChangeCode = 3,
    rowHobbsHour = 4,
    rowMaintenance = 5,
    rowStartRule = 6,
    rowMinRpm = 7,
    rowAirframe = 8,
    rowFlightTimer = 9,
    rowRtcSource = 10,
};

class Timers : public ::testing::Test {
  protected:
    void SetUp() override {
        static bool registered = false;
        if (!registered) registerAllState();
        registered = true;
        buildTrigTables();
        applySettingsDefaults();
        std::memset(&retainedState, 0, sizeof retainedState);
        installTopPages();
        sdCardMounted = 1;
        pendingCode = 0;
        hobbsSecondCounter = maintenanceSecondCounter = 0;
        clearEditDigits();
        openTimersSetup();
        keyCode = 0;
    }
    static void frame() { pageFrame(); }
    static void press(uint8_t key, int32_t times = 1) { pagePress(key, times); }
    static std::string row(uint8_t i) { return pageRow(i); }
    // A push on a row of TIMERS SETUP, the page drawn first as the pilot sees it.
    static void pushRow(uint8_t r) {
        openTimersSetup();
        selectedRow = r;
        frame();
        press(6);
    }
    // A number typed on the digit page showing, from its first digit: each digit stepped up from
    // what the page shows, then a push.
    static void type(const char* digits) {
        for (const char* d = digits; *d; d++) {
            while (editDigits[selectedRow] != (uint8_t)(*d - '0')) press(7);
            press(6);
        }
    }
};

TEST_F(Timers, RowsShowTheirValuesAndRecalledValuesBeyondTheirOptions) {
    struct Case {
        void (*set)();
        uint8_t row;
        const char* shown;
    } cases[] = {
        {[] {}, rowUtcOffset, "UTC OFFSET: +00:00"},
        {[] { unitSettings.utcOffset = 330; }, rowUtcOffset, "UTC OFFSET: +05:30"},
        {[] { unitSettings.utcOffset = -780; }, rowUtcOffset, "UTC OFFSET: -13:00"},
        {[] { unitSettings.utcOffset = -30; }, rowUtcOffset, "UTC OFFSET: -00:30"},
        {[] {}, rowHobbsHour, "HOBBS HOUR: DECIMAL"},
        {[] { unitSettings.hobbsHourFormat = 1; }, rowHobbsHour, "HOBBS HOUR: MINUTES"},
        {[] { unitSettings.hobbsHourFormat = 7; }, rowHobbsHour, "HOBBS HOUR: ?"},
        {[] {}, rowStartRule, "HOBBS/MAINTENANCE TIMER START: RPM 1"},
        {[] { unitSettings.timerStartRule = 2; }, rowStartRule, "HOBBS/MAINTENANCE TIMER START: RPM 2"},
        {[] { unitSettings.timerStartRule = 200; }, rowStartRule, "HOBBS/MAINTENANCE TIMER START: ?"},
        {[] {}, rowMinRpm, "HOBBS MINIMUM RPM: 1000"},
        {[] {}, rowFlightTimer, "EFIS FLIGHT TIMER DISPLAY: ON"},
        {[] {}, rowRtcSource, "RTC SOURCE: GPS"},
        {[] { unitSettings.rtcSource = 0; }, rowRtcSource, "RTC SOURCE: INTERNAL RTC"},
        {[] { unitSettings.rtcSource = 9; }, rowRtcSource, "RTC SOURCE: ?"},
    };
    for (const Case& c : cases) {
        applySettingsDefaults();
        c.set();
        frame();
        ASSERT_EQ(pageRowCount, 11);
        EXPECT_EQ(row(c.row), c.shown);
    }
    // A recalled choice beyond its options: "+" gives the first, "-" the last.
    unitSettings.hobbsHourFormat = 7;
    selectedRow = rowHobbsHour;
    press(6);
    press(7);
    EXPECT_EQ(+unitSettings.hobbsHourFormat, 0);
    unitSettings.timerStartRule = 200;
    selectedRow = rowStartRule;
    editMode = 1;
    press(8);
    EXPECT_EQ(+unitSettings.timerStartRule, 2);
}

TEST_F(Timers, KeyWalk) {
    // The knob walks the eleven rows round; the rows that hold a value enter edit mode.
    press(8);
    EXPECT_EQ(selectedRow, rowRtcSource);
    press(7);
    EXPECT_EQ(selectedRow, rowSetClock);
    for (uint8_t r = 1; r <= 10; r++) {
        press(7);
        EXPECT_EQ(selectedRow, r);
    }
    for (uint8_t r : {rowUtcOffset, rowHobbsHour, rowStartRule, rowMinRpm, rowFlightTimer, rowRtcSource}) {
        openTimersSetup();
        selectedRow = r;
        press(6);
        EXPECT_EQ(editMode, 1) << (int)r;
        press(6);
        EXPECT_EQ(editMode, 0) << (int)r;
    }
    // In edit mode the knob changes the value.
    selectedRow = rowHobbsHour;
    press(6);
    press(7);
    EXPECT_EQ(+unitSettings.hobbsHourFormat, 1);
    press(7);
    EXPECT_EQ(+unitSettings.hobbsHourFormat, 0);
    selectedRow = rowStartRule;
    press(8);
    EXPECT_EQ(+unitSettings.timerStartRule, 0);
    press(8);
    EXPECT_EQ(+unitSettings.timerStartRule, 2);
    selectedRow = rowFlightTimer;
    press(7);
    EXPECT_EQ(+unitSettings.flightTimerDisplay, 0);
    selectedRow = rowRtcSource;
    press(7);
    EXPECT_EQ(+unitSettings.rtcSource, 0);

    // Key 3 steps the multiplier on HOBBS MINIMUM RPM only, and shows it over the key.
    openTimersSetup();
    selectedRow = rowUtcOffset;
    press(3);
    EXPECT_EQ(stepMultiplier, 1);
    selectedRow = rowMinRpm;
    for (uint16_t want : {10, 100, 1000, 1}) {
        press(3);
        EXPECT_EQ(stepMultiplier, want);
    }

    // The action rows open their pages on the first field or digit, out of edit mode.
    struct Opens {
        uint8_t row;
        PageHandler page;
    } opens[] = {
        {rowSetClock, setClockPage},         {rowSetHobbs, hobbsTimePage},          {rowChangeCode, currentCodePage},
        {rowMaintenance, maintenanceTimerPage}, {rowAirframe, airframeTimerPage},
    };
    for (const Opens& o : opens) {
        pushRow(o.row);
        EXPECT_EQ(currentPage, o.page) << (int)o.row;
        EXPECT_EQ(selectedRow, 0) << (int)o.row;
        EXPECT_EQ(editMode, 0) << (int)o.row;
        press(2);
        EXPECT_EQ(currentPage, timersSetupPage);
        EXPECT_EQ(selectedRow, o.row) << "BACK from row " << (int)o.row;
    }

    // BACK to the main menu's TIMERS SETUP cell, EXIT to the main screen.
    openTimersSetup();
    press(2);
    EXPECT_EQ(currentPage, mainMenuPage);
    EXPECT_EQ(selectedRow, 10);
    openTimersSetup();
    press(1);
    EXPECT_EQ(currentPage, mainScreenPage);
}

TEST_F(Timers, UtcOffsetStepsHalfHoursToThirteenHoursAndNoFurther) {
    struct Case {
        int16_t from;
        uint8_t key;
        int16_t to;
    } cases[] = {
        {0, 7, 30},         {750, 7, 780},     {780, 7, 780},   {-750, 8, -780}, {-780, 8, -780},
        {-780, 7, -750},    {780, 8, 750},     {-30, 7, 0},
        // A recalled offset beyond the ends comes back to the nearer end.
        {2000, 8, 780},     {-2000, 7, -780},
    };
    for (const Case& c : cases) {
        openTimersSetup();
        unitSettings.utcOffset = c.from;
        selectedRow = rowUtcOffset;
        editMode = 1;
        press(c.key);
        EXPECT_EQ(+unitSettings.utcOffset, c.to) << c.from << (c.key == 7 ? " +" : " -");
    }
}

// The numbers wrap as the pilot expects whatever the field's width: computed signed and wide, so
// that a step below the bottom does not turn into a large unsigned value first.
TEST_F(Timers, HobbsMinimumRpmWraps) {
    struct Case {
        uint32_t from;
        uint16_t multiplier;
        uint8_t key;
        uint32_t to;
    } cases[] = {
        {99000, 10, 7, 100}, {100, 1, 8, 99000}, {1000, 1000, 8, 99000}, {500, 1000, 8, 99000},
        {98999, 1, 7, 99000}, {1000, 100, 7, 1100},
    };
    for (const Case& c : cases) {
        openTimersSetup();
        unitSettings.hobbsMinRpm = c.from;
        selectedRow = rowMinRpm;
        editMode = 1;
        stepMultiplier = c.multiplier;
        press(c.key);
        EXPECT_EQ(+unitSettings.hobbsMinRpm, c.to) << c.from << " step " << c.multiplier;
    }
}

TEST_F(Timers, HobbsTimeSetDigitByDigit) {
    pushRow(rowSetHobbs);
    ASSERT_EQ(currentPage, hobbsTimePage);
    frame();
    EXPECT_EQ(row(2), "0000.0");
    hobbsSecondCounter = 20;
    type("1234");
    press(7, 5);
    EXPECT_EQ(currentPage, hobbsTimePage);
    frame();
    EXPECT_EQ(row(2), "1234.5");
    press(6);
    EXPECT_EQ(+hobbsHours, 1234);
    EXPECT_EQ(+hobbsHundredths, 50);
    EXPECT_EQ(hobbsSecondCounter, 0);
    EXPECT_EQ(currentPage, timersSetupPage);
    EXPECT_EQ(selectedRow, rowSetHobbs);

    // The Hobbs text in both formats: MINUTES counts the part of an hour in minutes.
    char text[16];
    formatHobbs(text, sizeof text);
    EXPECT_STREQ(text, "1234.5");
    unitSettings.hobbsHourFormat = 1;
    formatHobbs(text, sizeof text);
    EXPECT_STREQ(text, "1234:30");
}

TEST_F(Timers, DigitPagesLoadTheirTimers) {
    struct Case {
        void (*set)();
        uint8_t row;
        const char* shown;
    } cases[] = {
        {[] { hobbsHours = 1234, hobbsHundredths = 56; }, rowSetHobbs, "1234.5"},
        // Hours reach 10000, one digit more than the page: it shows the most it can hold.
        {[] { hobbsHours = 10000, hobbsHundredths = 20; }, rowSetHobbs, "9999.2"},
        {[] { hobbsHours = 7, hobbsHundredths = 250; }, rowSetHobbs, "0007.9"},
        {[] { maintenanceHours = 50, maintenanceMinutes = 30; }, rowMaintenance, "050 HOURS"},
        {[] { maintenanceHours = 4321; }, rowMaintenance, "999 HOURS"},
        {[] { airframeHours = 12; }, rowAirframe, "012 HOURS"},
        {[] { airframeHours = 65535; }, rowAirframe, "999 HOURS"},
    };
    for (const Case& c : cases) {
        std::memset(&retainedState, 0, sizeof retainedState);
        c.set();
        pushRow(c.row);
        frame();
        ASSERT_GE(pageRowCount, 3);
        EXPECT_EQ(row(pageRowCount - 1), c.shown);
    }
}

TEST_F(Timers, MaintenanceAndAirframeTimersTakeHoursAndClearTheMinutes) {
    maintenanceHours = 12;
    maintenanceMinutes = 34;
    maintenanceSecondCounter = 40;
    pushRow(rowMaintenance);
    type("050");
    EXPECT_EQ(+maintenanceHours, 50);
    EXPECT_EQ(+maintenanceMinutes, 0);
    EXPECT_EQ(+maintenanceSecondCounter, 0);
    EXPECT_EQ(currentPage, timersSetupPage);
    EXPECT_EQ(selectedRow, rowMaintenance);

    airframeMinutes = 45;
    pushRow(rowAirframe);
    type("100");
    EXPECT_EQ(+airframeHours, 100);
    EXPECT_EQ(+airframeMinutes, 0);
    EXPECT_EQ(selectedRow, rowAirframe);
}

// A page reached with a highlight left over (the code page's fourth digit, a longer list) starts
// on its first digit; a highlight past the digits steps none and a push there finishes.
TEST_F(Timers, EveryDigitPageStartsOnItsFirstDigit) {
    struct Case {
        void (*open)();
        PageHandler page;
    } cases[] = {
        {openHobbsCodeEntry, hobbsCodeEntryPage}, {openCurrentCode, currentCodePage}, {openNewCode, newCodePage},
        {openConfirmCode, confirmCodePage},       {openHobbsTime, hobbsTimePage},     {openMaintenanceTimer, maintenanceTimerPage},
        {openAirframeTimer, airframeTimerPage},
    };
    for (const Case& c : cases) {
        selectedRow = 3;
        c.open();
        EXPECT_EQ(currentPage, c.page);
        EXPECT_EQ(selectedRow, 0);
    }
    openMaintenanceTimer();
    selectedRow = 7;
    const uint8_t before[editDigitCount] = {editDigits[0], editDigits[1], editDigits[2], editDigits[3], editDigits[4]};
    press(7);
    press(8);
    EXPECT_EQ(std::memcmp(before, editDigits, editDigitCount), 0);
    EXPECT_EQ(currentPage, maintenanceTimerPage);
    press(6);
    EXPECT_EQ(currentPage, timersSetupPage);
}

TEST_F(Timers, CodeFlows) {
    struct Case {
        const char* what;
        uint16_t code;      // hobbsCode before
        uint8_t row;        // the row pushed
        const char* typed[3];
        PageHandler ends;   // the page after the last digit
        uint16_t codeAfter;
        const char* message[2];  // the message's words, when it ends on one
    } cases[] = {
        {"set a code", 0, rowChangeCode, {"0000", "1234", "1234"}, codeMessagePage, 1234, {"CODE", "CHANGED"}},
        {"wrong current code", 1234, rowChangeCode, {"1111"}, codeMessagePage, 1234, {"INCORRECT", "CODE"}},
        {"confirmation differs", 0, rowChangeCode, {"0000", "1234", "1235"}, codeMessagePage, 0, {"INCORRECT", "CODE"}},
        {"service code", 4321, rowChangeCode, {"7394", "5555", "5555"}, codeMessagePage, 5555, {"CODE", "CHANGED"}},
        {"new code 0000 removes it", 4321, rowChangeCode, {"4321", "0000", "0000"}, codeMessagePage, 0, {"CODE", "CHANGED"}},
        // A recalled code beyond four digits matches no entry but the service code.
        {"recalled code", 12345, rowChangeCode, {"2345"}, codeMessagePage, 12345, {"INCORRECT", "CODE"}},
        {"recalled code, service code", 12345, rowChangeCode, {"7394", "0042", "0042"}, codeMessagePage, 42, {"CODE", "CHANGED"}},
        {"no code: straight to the Hobbs time", 0, rowSetHobbs, {}, hobbsTimePage, 0, {}},
        {"Hobbs code right", 2468, rowSetHobbs, {"2468"}, hobbsTimePage, 2468, {}},
        {"Hobbs code wrong", 2468, rowSetHobbs, {"2469"}, codeMessagePage, 2468, {"INCORRECT", "CODE"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        unitSettings.hobbsCode = c.code;
        pushRow(c.row);
        if (c.code != 0 && c.row == rowSetHobbs) {
            EXPECT_EQ(currentPage, hobbsCodeEntryPage);
        }
        for (const char* typed : c.typed) {
            if (!typed) break;
            frame();
            EXPECT_EQ(selectedRow, 0);
            EXPECT_EQ(row(pageRowCount - 1), "0000");
            type(typed);
        }
        EXPECT_EQ(currentPage, c.ends);
        EXPECT_EQ(+unitSettings.hobbsCode, c.codeAfter);
        if (c.ends != codeMessagePage) continue;
        frame();
        EXPECT_EQ(row(0), c.message[0]);
        EXPECT_EQ(row(1), c.message[1]);
        press(8);
        EXPECT_EQ(currentPage, timersSetupPage);
        EXPECT_EQ(selectedRow, rowChangeCode);
    }
}

TEST_F(Timers, CodePagesGoBack) {
    struct Case {
        void (*open)();
        const char* line;
        uint8_t backRow;
    } cases[] = {
        {openHobbsCodeEntry, "ENTER HOBBS CODE", rowSetHobbs},
        {openCurrentCode, "ENTER CURRENT HOBBS CODE", rowChangeCode},
        {openNewCode, "ENTER NEW CODE", rowChangeCode},
        {openConfirmCode, "CONFIRM NEW CODE", rowChangeCode},
    };
    for (const Case& c : cases) {
        c.open();
        frame();
        EXPECT_EQ(row(0), c.line);
        press(7);
        EXPECT_EQ(editDigits[0], 1);
        press(8, 2);
        EXPECT_EQ(editDigits[0], 9);
        press(2);
        EXPECT_EQ(currentPage, timersSetupPage);
        EXPECT_EQ(selectedRow, c.backRow) << c.line;
        c.open();
        press(1);
        EXPECT_EQ(currentPage, mainScreenPage);
    }
}

TEST_F(Timers, SetUtcDateAndTime) {
    utcDateTime = DateTime{5, 4, 3, 2, 1, 2026};
    pushRow(rowSetClock);
    ASSERT_EQ(currentPage, setClockPage);
    frame();
    EXPECT_EQ(row(2), "2026/01/02 03:04:05");

    struct Case {
        uint8_t field;
        uint32_t from;
        uint16_t multiplier;
        uint8_t key;
        uint32_t to;
    } cases[] = {
        {0, 2100, 1, 7, 2000}, {0, 2000, 1, 8, 2100}, {0, 2095, 10, 7, 2000}, {0, 2026, 1, 7, 2027},
        {1, 12, 1, 7, 1},      {1, 1, 1, 8, 12},      {2, 31, 1, 7, 1},      {2, 1, 1, 8, 31},
        {3, 23, 1, 7, 0},      {3, 0, 1, 8, 23},      {4, 0, 1, 8, 59},      {4, 59, 1, 7, 0},
        {4, 55, 10, 7, 0},     {4, 5, 10, 8, 59},     {5, 0, 1, 8, 59},      {5, 59, 1, 7, 0},
        // A field beyond its range (a clock set from outside) comes back at its nearer end.
        {1, 200, 1, 8, 12},    {0, 1999, 1, 7, 2000},
    };
    auto field = [](uint8_t f) -> uint32_t {
        const uint32_t v[6] = {clockEdit.year, clockEdit.month, clockEdit.day, clockEdit.hour, clockEdit.minute, clockEdit.second};
        return v[f];
    };
    auto set = [](uint8_t f, uint32_t v) {
        switch (f) {
        case 0: clockEdit.year = (uint16_t)v; break;
        case 1: clockEdit.month = (uint8_t)v; break;
        case 2: clockEdit.day = (uint8_t)v; break;
        case 3: clockEdit.hour = (uint8_t)v; break;
        case 4: clockEdit.minute = (uint8_t)v; break;
        default: clockEdit.second = (uint8_t)v; break;
        }
    };
    for (const Case& c : cases) {
        set(c.field, c.from);
        selectedRow = c.field;
        stepMultiplier = c.multiplier;
        press(c.key);
        EXPECT_EQ(field(c.field), c.to) << "field " << (int)c.field << " from " << c.from;
    }

    // A push moves through the six fields, then back to TIMERS SETUP on its first row; the clock
    // itself stays with the host.
    stepMultiplier = 1;
    openSetClock();
    clockEdit.year = 2030;
    for (uint8_t f = 1; f < 6; f++) {
        press(6);
        EXPECT_EQ(selectedRow, f);
    }
    press(6);
    EXPECT_EQ(currentPage, timersSetupPage);
    EXPECT_EQ(selectedRow, rowSetClock);
    EXPECT_EQ(utcDateTime.year, 2026);
}

TEST(HobbsText, ByFormat) {
    struct Case {
        uint16_t hours;
        uint8_t hundredths;
        uint8_t format;
        const char* text;
    } cases[] = {
        {1234, 50, 0, "1234.5"}, {1234, 50, 1, "1234:30"}, {0, 99, 0, "0.9"},      {0, 99, 1, "0:59"},
        {10000, 0, 0, "10000.0"}, {10000, 0, 1, "10000:00"}, {12, 5, 1, "12:03"},
        // Out of range from outside: hundredths read as 99, any format but MINUTES as DECIMAL.
        {1, 250, 1, "1:59"},      {1, 250, 0, "1.9"},        {1234, 50, 7, "1234.5"},
    };
    for (const Case& c : cases) {
        hobbsHours = c.hours;
        hobbsHundredths = c.hundredths;
        unitSettings.hobbsHourFormat = c.format;
        char text[16];
        formatHobbs(text, sizeof text);
        EXPECT_STREQ(text, c.text) << c.hours << " " << (int)c.hundredths << " format " << (int)c.format;
    }
}

// The digit entry the windows of the quick menus share: octal squawk digits, the timer's tens of
// minutes, a window that starts over after its last digit.
TEST(DigitEntry, TopsWrapAndThePushAfterTheLast) {
    const uint8_t octal[4] = {7, 7, 7, 7};
    clearEditDigits();
    selectedRow = 0;
    EXPECT_EQ(digitEntryKey(8, 4, octal), digitKeyStepped);
    EXPECT_EQ(editDigits[0], 7);
    EXPECT_EQ(digitEntryKey(7, 4, octal), digitKeyStepped);
    EXPECT_EQ(editDigits[0], 0);
    editDigits[0] = 9;  // a digit beyond its top comes back within it
    digitEntryKey(7, 4, octal);
    EXPECT_EQ(editDigits[0], 0);
    EXPECT_EQ(digitEntryKey(6, 4, octal), digitKeyNext);
    EXPECT_EQ(digitEntryKey(6, 4, octal), digitKeyNext);
    EXPECT_EQ(digitEntryKey(6, 4, octal), digitKeyNext);
    EXPECT_EQ(selectedRow, 3);
    EXPECT_EQ(digitEntryKey(6, 4, octal), digitKeyPastLast);
    EXPECT_EQ(selectedRow, 3);
    EXPECT_EQ(digitEntryKey(3, 4, octal), digitKeyNone);

    splitEditDigits(1200, 4);
    EXPECT_EQ(joinEditDigits(4), 1200u);
    splitEditDigits(123456, 5);
    EXPECT_EQ(joinEditDigits(5), 99999u);
    editDigits[1] = 42;  // joined as it is drawn
    EXPECT_EQ(joinEditDigits(2), 99u);
}

TEST_F(Timers, PicturesOfTheReadme) {
    unitSettings.utcOffset = 120;
    unitSettings.hobbsMinRpm = 1200;
    openTimersSetup();
    selectedRow = rowMinRpm;
    stepMultiplier = 100;
    frame();
    expectScreen("timers-setup");

    hobbsHours = 1234;
    hobbsHundredths = 50;
    pushRow(rowSetHobbs);
    press(6, 2);
    frame();
    expectScreen("timers-hobbs-time");

    utcDateTime = DateTime{0, 3, 14, 1, 5, 2026};
    pushRow(rowSetClock);
    press(6, 3);
    frame();
    expectScreen("timers-set-utc");
}

}  // namespace
