// The flight log on a card of the test's own: the entry of a flight flown through the frame loop
// and the tick, byte for byte; the 101st flight dropping the oldest; ERASE; every failure (no card,
// writes or a rename refused, the scratch name taken, a file of another length) leaving the card
// byte for byte with no flight lost; the CSV text; FLIGHT LOG, VIEW FLIGHT LOG and DATA RECORDING
// SETUP with their keys and pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "airdata/airdata.h"
#include "fake_platform.h"
#include "gfx/primitives.h"
#include "host/host_state.h"
#include "host/sensor_panel.h"
#include "host/tick.h"
#include "host/unit.h"
#include "nav/clock.h"
#include "platform/card_files.h"
#include "platform/host_flags.h"
#include "records/pages/data_recording_page.h"
#include "records/pages/erase_flight_log_page.h"
#include "records/pages/flight_log.h"
#include "records/pages/flight_log_page.h"
#include "records/pages/view_flight_log_page.h"
#include "records/records.h"
#include "records/timer_state.h"
#include "page_driver.h"
#include "screen_file.h"
#include "test_dir.h"
#include "ui/kit/file_error_page.h"
#include "ui/kit/page.h"
#include "ui/kit/setup_toolkit.h"
#include "ui/main_menu.h"
#include "ui/main_screen.h"
#include "records/working_state.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

const char* const efl = "SDCARD/FLTLOG.EFL";  // the log as the host names it
const char* const csv = "SDCARD/FLTLOG.CSV";
const char* const tmp = "SDCARD/FLTLOG.TMP";
const std::string header =
    "start_utc,flight_time,pilot,alt_max_ft,ias_max_mph,vsi_min_fpm,vsi_max_fpm,hobbs,maintenance_left\r\n";
constexpr uint32_t mayFirst = 1777644180;  // 2026-05-01 14:03:00 UTC

Bytes bytesOf(const char* path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

std::string textOf(const char* path) {
    Bytes b = bytesOf(path);
    return std::string(b.begin(), b.end());
}

void put(const char* path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), (std::streamsize)bytes.size());
}

// A log file of the entries given, the rest of its 100 slots erased.
Bytes logOf(const std::vector<FlightLogEntry>& entries) {
    Bytes file(flightLogFileSize, 0xFF);
    for (size_t i = 0; i < entries.size(); i++) encodeFlightLogEntry(entries[i], file.data() + i * flightLogEntrySize);
    return file;
}

// An entry of a quiet flight: 3000 ft, 100 mph, -500..500 ft/min, Hobbs 100.25, 20:15 left.
FlightLogEntry entry(uint32_t start, uint32_t seconds, uint8_t pilot = 1) {
    return {start, seconds, pilot, 3000, 100, -500, 500, 100, 25, 20, 15};
}

class FlightLog : public ::testing::Test {
  protected:
    void SetUp() override {
        static bool registered = false;
        if (!registered) registerAllState();
        registered = true;
        enterEmptyCard();
        cardFailWritesAfter(-1);
        cardFailRename(false);
        buildTrigTables();
        applySettingsDefaults();
        std::memset(&retainedState, 0, sizeof retainedState);
        installTopPages();
        sdCardMounted = 1;
        telmConnected = 0;
        flightActive = 0;
        flightLogPendingCount = 0;
        flightTimeSeconds = 0;
        flightLogViewIndex = 0;
        altitudeFeet = 0;
        indicatedAirspeedMph = 0;
        verticalSpeedFpm = 0;
        utcSeconds = mayFirst;
        loadFlightLog();
        currentPage = mainScreenPage;
        returnPage = nullptr;
        keyCode = 0;
    }
    void TearDown() override {
        cardFailWritesAfter(-1);
        cardFailRename(false);
    }
    static void frame() { pageFrame(); }
    static void press(uint8_t key, int32_t times = 1) { pagePress(key, times); }
    static std::string row(uint8_t i) { return pageRow(i); }
    // A flight of whole seconds from the main screen, as the quick menu starts and stops it.
    static void fly(uint32_t start, uint32_t seconds) {
        currentPage = mainScreenPage;
        utcSeconds = start;
        startFlightRecording();
        for (uint32_t s = 0; s < seconds; s++) slowBlock();
        stopFlightRecording();
    }
    // A push on a row of FLIGHT LOG, opened as the main menu opens it.
    static void pushRow(uint8_t r) {
        openFlightLog();
        selectedRow = r;
        frame();
        press(6);
    }
    // The pages' way to ERASE: the row, then YES.
    static void eraseFromThePage() {
        pushRow(2);
        EXPECT_EQ(currentPage, eraseFlightLogPage);
        press(7);
        press(6);
    }
};

TEST_F(FlightLog, AFlightFlownLeavesItsEntryByteForByte) {
    FakePlatform p;
    p.now = mayFirst;
    p.setControl("CheckBox3", 1);
    p.setControl("CheckBox4", 0);  // no engine data: the Hobbs meter holds still in this flight
    unitSettings.pilotNumber = 3;
    hobbsHours = 1234;
    hobbsHundredths = 50;
    maintenanceHours = 49;
    maintenanceMinutes = 30;
    runFrame();
    startFlightRecording();
    // Climb, cruise, descend, approach: a frame at each change, then its seconds of ticks.
    struct Leg {
        int32_t altitude, airspeed, vertical, seconds;
    } legs[] = {{1000, 80, 900, 600}, {4520, 121, 0, 1800}, {3000, 95, -700, 900}, {1200, 70, -300, 609}};
    for (const Leg& leg : legs) {
        p.setControl("ScrollBar7", leg.altitude);
        ScrollBar7Change();
        p.setControl("ScrollBar8", leg.airspeed);
        ScrollBar8Change();
        p.setControl("ScrollBar9", leg.vertical);
        ScrollBar9Change();
        runFrame();
        for (int32_t t = 0; t < leg.seconds * 20; t++) Timer1Timer();
        p.now += leg.seconds;
    }
    EXPECT_EQ(flightTimeSeconds, 3909u);
    currentPage = mainScreenPage;
    stopFlightRecording();
    EXPECT_EQ(flightActive, 0);
    EXPECT_EQ(currentPage, mainScreenPage);

    const Bytes slot = {0x94, 0xB2, 0xF4, 0x69,  // start 1777644180: 2026-05-01 14:03:00
                        0x45, 0x0F, 0x00, 0x00,  // 3909 seconds
                        0x03,                    // pilot 3
                        0xA8, 0x11, 0x00, 0x00,  // 4520 ft
                        0x79, 0x00,              // 121 mph
                        0x44, 0xFD,              // -700 ft/min
                        0x84, 0x03,              // 900 ft/min
                        0xD2, 0x04, 0x32,        // Hobbs 1234.50
                        0x31, 0x00, 0x1E,        // maintenance 49:30
                        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    Bytes want(flightLogFileSize, 0xFF);
    std::copy(slot.begin(), slot.end(), want.begin());
    EXPECT_EQ(bytesOf(efl), want);
    EXPECT_FALSE(fs::exists(tmp));
    EXPECT_EQ(flightLogCount, 1);
    EXPECT_EQ(flightLogPendingCount, 0);

    ASSERT_TRUE(exportFlightLog());
    EXPECT_EQ(textOf(csv), header + "2026-05-01 14:03:00,1:05:09,3,4520,121,-700,900,1234.50,49:30\r\n");
    EXPECT_FALSE(fs::exists(tmp));
}

TEST_F(FlightLog, FlightTimeCountsOnlyDuringAFlight) {
    for (int32_t i = 0; i < 10; i++) slowBlock();
    EXPECT_EQ(flightTimeSeconds, 0u);
    startFlightRecording();
    for (int32_t i = 0; i < 10; i++) slowBlock();
    EXPECT_EQ(flightTimeSeconds, 10u);
    EXPECT_EQ(flightSecondsFlown, 10u);
    stopFlightRecording();
    for (int32_t i = 0; i < 10; i++) slowBlock();
    EXPECT_EQ(flightTimeSeconds, 10u);
    // The next flight counts its own seconds; the flight time goes on from where it was.
    fly(mayFirst + 100, 5);
    EXPECT_EQ(flightTimeSeconds, 15u);
    EXPECT_EQ(decodeFlightLogEntry(flightLogEntries[1]).seconds, 5u);
}

TEST_F(FlightLog, TheHundredAndFirstFlightDropsTheOldest) {
    for (uint32_t k = 0; k < 101; k++) fly(mayFirst + k * 3600, k + 1);
    EXPECT_EQ(flightLogCount, 100);
    const Bytes file = bytesOf(efl);
    ASSERT_EQ(file.size(), flightLogFileSize);
    for (int32_t i = 0; i < flightLogSlots; i++) {
        FlightLogEntry e = decodeFlightLogEntry(file.data() + i * flightLogEntrySize);
        EXPECT_EQ(e.start, mayFirst + (i + 1) * 3600u) << i;
        EXPECT_EQ(e.seconds, (uint32_t)(i + 2)) << i;
    }
}

TEST_F(FlightLog, EraseWritesErasedSlotsAndClearsTheFlightTime) {
    fly(mayFirst, 30);
    fly(mayFirst + 600, 40);
    ASSERT_EQ(flightLogCount, 2);
    ASSERT_EQ(flightTimeSeconds, 70u);

    // NO leaves everything; FLIGHT LOG comes back on its ERASE row.
    pushRow(2);
    frame();
    EXPECT_EQ(row(2), "> NO");
    press(6);
    EXPECT_EQ(currentPage, flightLogPage);
    EXPECT_EQ(selectedRow, 2);
    EXPECT_EQ(flightLogCount, 2);

    eraseFromThePage();
    EXPECT_EQ(currentPage, messagePage);
    EXPECT_EQ(bytesOf(efl), Bytes(flightLogFileSize, 0xFF));
    EXPECT_EQ(flightTimeSeconds, 0u);
    EXPECT_EQ(flightLogCount, 0);
    press(6);
    EXPECT_EQ(currentPage, flightLogPage);
    EXPECT_EQ(selectedRow, 2);

    // A log of another length is replaced whole.
    put(efl, Bytes(100, 0x42));
    eraseFromThePage();
    EXPECT_EQ(currentPage, messagePage);
    EXPECT_EQ(bytesOf(efl), Bytes(flightLogFileSize, 0xFF));
}

TEST_F(FlightLog, ErasingInTheAirKeepsTheFlightsSeconds) {
    startFlightRecording();
    for (int32_t i = 0; i < 100; i++) slowBlock();
    ASSERT_TRUE(eraseFlightLog());
    EXPECT_EQ(flightTimeSeconds, 0u);
    for (int32_t i = 0; i < 50; i++) slowBlock();
    stopFlightRecording();
    EXPECT_EQ(flightTimeSeconds, 50u);
    ASSERT_EQ(flightLogCount, 1);
    EXPECT_EQ(decodeFlightLogEntry(flightLogEntries[0]).seconds, 150u);
}

// Every way a card can refuse: the files stay byte for byte, FILE ERROR (or the card notice)
// returns where the action started, and nothing is cleared or lost.
TEST_F(FlightLog, FailuresLeaveTheCardAsItWas) {
    enum Action { stop, erase, exportLog };
    struct Case {
        const char* what;
        void (*fail)();
        Action action;
        PageHandler shown;
        PageHandler back;
        uint8_t result;
    } cases[] = {
        {"STOP, no card", [] { sdCardMounted = 0; }, stop, fileErrorPage, mainScreenPage, flightLogNoCard},
        {"STOP, writes fail", [] { cardFailWritesAfter(100); }, stop, fileErrorPage, mainScreenPage, flightLogNotWritten},
        {"STOP, rename fails", [] { cardFailRename(true); }, stop, fileErrorPage, mainScreenPage, flightLogNotWritten},
        {"STOP, scratch name taken", [] { fs::create_directory(tmp); }, stop, fileErrorPage, mainScreenPage,
         flightLogNotWritten},
        {"STOP, log of another length", [] { put(efl, Bytes(3199, 0xFF)); }, stop, fileErrorPage, mainScreenPage,
         flightLogWrongLength},
        {"STOP, log longer", [] { put(efl, Bytes(3201, 0xFF)); }, stop, fileErrorPage, mainScreenPage,
         flightLogWrongLength},
        {"ERASE, no card", [] { sdCardMounted = 0; }, erase, fileErrorPage, flightLogPage, flightLogNoCard},
        {"ERASE, writes fail", [] { cardFailWritesAfter(3000); }, erase, fileErrorPage, flightLogPage, flightLogNotWritten},
        {"ERASE, rename fails", [] { cardFailRename(true); }, erase, fileErrorPage, flightLogPage, flightLogNotWritten},
        {"ERASE, scratch name taken", [] { fs::create_directory(tmp); }, erase, fileErrorPage, flightLogPage,
         flightLogNotWritten},
        {"EXPORT, no card", [] { sdCardMounted = 0; }, exportLog, insertCardPage, flightLogPage, flightLogDone},
        {"EXPORT, writes fail", [] { cardFailWritesAfter(50); }, exportLog, fileErrorPage, flightLogPage,
         flightLogNotWritten},
        {"EXPORT, rename fails", [] { cardFailRename(true); }, exportLog, fileErrorPage, flightLogPage, flightLogNotWritten},
        {"EXPORT, log of another length", [] { put(efl, Bytes(64, 0x00)); }, exportLog, fileErrorPage, flightLogPage,
         flightLogWrongLength},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        fly(mayFirst, 20);
        fly(mayFirst + 3600, 30);
        put(csv, Bytes{'o', 'l', 'd'});
        if (c.action == stop) {
            startFlightRecording();
            for (int32_t i = 0; i < 7; i++) slowBlock();
        }
        c.fail();
        flightLogResult = flightLogDone;
        const Bytes logBefore = bytesOf(efl), csvBefore = bytesOf(csv);
        const uint32_t timeBefore = flightTimeSeconds;
        switch (c.action) {
        case stop:
            currentPage = mainScreenPage;
            stopFlightRecording();
            break;
        case erase: eraseFromThePage(); break;
        case exportLog: pushRow(0); break;
        }
        EXPECT_EQ(currentPage, c.shown);
        EXPECT_EQ(returnPage, c.back);
        EXPECT_EQ(flightLogResult, c.result);
        EXPECT_EQ(bytesOf(efl), logBefore);
        EXPECT_EQ(bytesOf(csv), csvBefore);
        EXPECT_FALSE(fs::is_regular_file(tmp));
        EXPECT_EQ(flightTimeSeconds, timeBefore);
        if (c.action == stop) {
            EXPECT_EQ(flightActive, 0);
            EXPECT_EQ(flightLogPendingCount, 1);  // the flight waits for the card
        }
        // Any key leaves the message for the page the action started from.
        press(8);
        EXPECT_EQ(currentPage, c.back);
        cardFailWritesAfter(-1);
        cardFailRename(false);
        sdCardMounted = 1;
    }
}

// A flight whose STOP could not be written is not lost: it shows in the log and goes onto the
// card with the next STOP or EXPORT, in the order flown.
TEST_F(FlightLog, AFlightWaitsForTheCard) {
    fly(mayFirst, 10);
    sdCardMounted = 0;
    fly(mayFirst + 3600, 20);
    EXPECT_EQ(currentPage, fileErrorPage);
    EXPECT_EQ(flightLogPendingCount, 1);
    sdCardMounted = 1;
    openFlightLog();
    EXPECT_EQ(flightLogCount, 2);
    Bytes file = bytesOf(efl);
    ASSERT_EQ(file.size(), flightLogFileSize);
    EXPECT_EQ(decodeFlightLogEntry(file.data()).seconds, 10u);
    EXPECT_TRUE(flightLogSlotErased(file.data() + flightLogEntrySize));
    cardFailRename(true);
    fly(mayFirst + 7200, 30);
    EXPECT_EQ(flightLogPendingCount, 2);
    cardFailRename(false);
    fly(mayFirst + 10800, 40);
    EXPECT_EQ(flightLogPendingCount, 0);
    EXPECT_EQ(flightLogCount, 4);
    file = bytesOf(efl);
    for (uint32_t i = 0; i < 4; i++) {
        FlightLogEntry e = decodeFlightLogEntry(file.data() + i * flightLogEntrySize);
        EXPECT_EQ(e.start, mayFirst + i * 3600) << i;
        EXPECT_EQ(e.seconds, (i + 1) * 10) << i;
    }
    EXPECT_TRUE(flightLogSlotErased(file.data() + 4 * flightLogEntrySize));

    // EXPORT takes the waiting entries onto the card too.
    sdCardMounted = 0;
    fly(mayFirst + 14400, 50);
    sdCardMounted = 1;
    pushRow(0);
    EXPECT_EQ(currentPage, messagePage);
    EXPECT_EQ(flightLogPendingCount, 0);
    EXPECT_EQ(decodeFlightLogEntry(bytesOf(efl).data() + 4 * flightLogEntrySize).seconds, 50u);
    std::string text = textOf(csv);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 6);
}

TEST(FlightLogCsv, Text) {
    FlightLogEntry odd = {0, 359999, 255, -1200, 65535, -32768, 32767, 10000, 5, 0, 0};  // the epoch, 99:59:59
    FlightLogEntry madeElsewhere = entry(1777713330, 1800, 3);  // 2026-05-02 09:15:30
    madeElsewhere.hobbsPart = 150;                               // 1.5 hours past the whole hours
    madeElsewhere.maintenanceLeftMinutes = 75;
    struct Case {
        const char* what;
        Bytes file;
        std::string lines;
    } cases[] = {
        {"erased", Bytes(flightLogFileSize, 0xFF), ""},
        {"one", logOf({entry(mayFirst, 3909, 3)}), "2026-05-01 14:03:00,1:05:09,3,3000,100,-500,500,100.25,20:15\r\n"},
        {"ends of the fields", logOf({odd}), "1970-01-01 00:00:00,99:59:59,255,-1200,65535,-32768,32767,10000.05,0:00\r\n"},
        {"carried into the hours", logOf({madeElsewhere}), "2026-05-02 09:15:30,0:30:00,3,3000,100,-500,500,101.50,21:15\r\n"},
        {"an erased slot between", [] {
             Bytes f = logOf({entry(mayFirst, 60), entry(mayFirst, 61), entry(mayFirst, 62)});
             std::memset(f.data() + flightLogEntrySize, 0xFF, flightLogEntrySize);
             return f;
         }(),
         "2026-05-01 14:03:00,0:01:00,1,3000,100,-500,500,100.25,20:15\r\n"
         "2026-05-01 14:03:00,0:01:02,1,3000,100,-500,500,100.25,20:15\r\n"},
    };
    char text[flightLogCsvMax];
    for (const Case& c : cases) {
        size_t n = flightLogCsv(c.file.data(), flightLogSlots, text, sizeof text);
        EXPECT_EQ(std::string(text, n), header + c.lines) << c.what;
    }
    // A hundred entries at their longest fit the buffer; a small buffer is cut, never overrun.
    std::vector<FlightLogEntry> longest(100, odd);
    for (FlightLogEntry& e : longest) e.altitudeMax = INT32_MIN, e.start = 0xFFFFFFFFu, e.seconds = 0xFFFFFFFFu;
    Bytes full = logOf(longest);
    size_t n = flightLogCsv(full.data(), flightLogSlots, text, sizeof text);
    EXPECT_LT(n, sizeof text - 1);
    EXPECT_EQ(std::count(text, text + n, '\n'), 101);
    char small[40];
    n = flightLogCsv(full.data(), flightLogSlots, small, sizeof small);
    EXPECT_EQ(n, sizeof small - 1);
    EXPECT_EQ(small[n], 0);
}

TEST_F(FlightLog, FlightLogPageRowsAndKeys) {
    openFlightLog();
    frame();
    EXPECT_EQ(pageRowCount, 5);
    EXPECT_EQ(row(4), "FLIGHT DETECT: MANUAL");
    // MANUAL: "+" on FLIGHT DETECT goes round to the first row.
    selectedRow = 4;
    press(7);
    EXPECT_EQ(selectedRow, 0);
    // AUTOMATIC adds the three detection rows; any non-zero mode reads as AUTOMATIC and the knob
    // gives MANUAL from it.
    for (uint8_t mode : {1, 7}) {
        unitSettings.flightDetectMode = mode;
        frame();
        EXPECT_EQ(pageRowCount, 8) << (int)mode;
        EXPECT_EQ(row(4), "FLIGHT DETECT: AUTOMATIC");
        EXPECT_EQ(row(7), "FLIGHT DETECT MIN ASI: 30mph");
        selectedRow = 4;
        press(6);
        press(7);
        EXPECT_EQ(+unitSettings.flightDetectMode, 0);
        press(7);
        EXPECT_EQ(+unitSettings.flightDetectMode, 1);
        press(6);
    }
    struct Case {
        uint8_t row;
        int32_t from;
        uint16_t multiplier;
        uint8_t key;
        int32_t to;
    } cases[] = {
        {3, 255, 1, 7, 0},       {3, 0, 1, 8, 255},      {5, 99000, 10, 7, 100}, {5, 100, 1, 8, 99000},
        {6, 1000, 1000, 8, 99000}, {6, 500, 1000, 8, 99000}, {7, 10, 100, 8, 300}, {7, 300, 1, 7, 10},
        {7, 250, 100, 7, 10},
    };
    auto value = [](uint8_t r) -> int32_t {
        switch (r) {
        case 3: return unitSettings.pilotNumber;
        case 5: return (int32_t)unitSettings.flightDetectMinRpm1;
        case 6: return (int32_t)unitSettings.flightDetectMinRpm2;
        default: return unitSettings.flightDetectMinAsi;
        }
    };
    auto set = [](uint8_t r, int32_t v) {
        switch (r) {
        case 3: unitSettings.pilotNumber = (uint8_t)v; break;
        case 5: unitSettings.flightDetectMinRpm1 = (uint32_t)v; break;
        case 6: unitSettings.flightDetectMinRpm2 = (uint32_t)v; break;
        default: unitSettings.flightDetectMinAsi = (uint16_t)v; break;
        }
    };
    unitSettings.flightDetectMode = 1;
    for (const Case& c : cases) {
        openFlightLog();
        selectedRow = c.row;
        frame();
        set(c.row, c.from);
        editMode = 1;
        stepMultiplier = c.multiplier;
        press(c.key);
        EXPECT_EQ(value(c.row), c.to) << "row " << (int)c.row << " from " << c.from << " step " << c.multiplier;
    }

    // Key 3: the RPM rows to X1000, the airspeed row to X100, nothing elsewhere; a row moved to
    // starts at X1.
    openFlightLog();
    selectedRow = 5;
    frame();
    for (uint16_t want : {10, 100, 1000, 1}) {
        press(3);
        frame();
        EXPECT_EQ(stepMultiplier, want);
    }
    press(3);
    press(7);
    frame();
    EXPECT_EQ(selectedRow, 6);
    EXPECT_EQ(stepMultiplier, 1);
    press(7);
    for (uint16_t want : {10, 100, 1}) {
        press(3);
        frame();
        EXPECT_EQ(stepMultiplier, want);
    }
    selectedRow = 3;
    frame();
    press(3);
    frame();
    EXPECT_EQ(stepMultiplier, 1);

    // BACK to the main menu's FLIGHT LOG cell, EXIT to the main screen.
    press(2);
    EXPECT_EQ(currentPage, mainMenuPage);
    EXPECT_EQ(selectedRow, 0);
    openFlightLog();
    press(1);
    EXPECT_EQ(currentPage, mainScreenPage);

    // DATA RECORDING SETUP: one switch, BACK to its cell.
    openDataRecordingSetup();
    frame();
    EXPECT_EQ(row(0), "DATA RECORDING: ON");
    press(6);
    press(7);
    EXPECT_EQ(+unitSettings.dataRecording, 0);
    press(2);
    EXPECT_EQ(currentPage, mainMenuPage);
    EXPECT_EQ(selectedRow, 11);
}

TEST_F(FlightLog, ViewFlightLogListsTheTwentyNewest) {
    std::vector<FlightLogEntry> entries;
    for (uint32_t k = 1; k <= 25; k++) entries.push_back(entry(mayFirst + k * 86400, k * 60, (uint8_t)k));
    put(efl, logOf(entries));
    pushRow(1);
    ASSERT_EQ(currentPage, viewFlightLogPage);
    frame();
    ASSERT_EQ(pageRowCount, 20);
    EXPECT_EQ(row(0), "2026-05-26 14:03 0:25:00 25 3000/100 -500/500 100.2/20:15");
    EXPECT_EQ(row(19).substr(0, 27), "2026-05-07 14:03 0:06:00 6 ");

    // The red entry: the newest first, the knob down to the twentieth and no further, the list
    // moving so that it stays among the five on the screen.
    auto redRows = [] {
        std::vector<int16_t> rows;
        for (int16_t y = 82; y < 248; y++)
            for (int16_t x = 0; x < 462; x++)
                if (frameBuffer[y * screenWidth + x] == colourRed) {
                    rows.push_back(y);
                    break;
                }
        return rows;
    };
    press(8);
    EXPECT_EQ(flightLogViewIndex, 0);
    frame();
    std::vector<int16_t> red = redRows();
    ASSERT_FALSE(red.empty());
    EXPECT_GE(red.front(), 86);
    EXPECT_LT(red.back(), 86 + 30);
    press(7, 30);
    EXPECT_EQ(flightLogViewIndex, 19);
    frame();
    red = redRows();
    ASSERT_FALSE(red.empty());
    EXPECT_GE(red.front(), 86 + 4 * 30);
    EXPECT_LT(red.back(), 86 + 5 * 30);
    press(2);
    EXPECT_EQ(currentPage, flightLogPage);
    EXPECT_EQ(selectedRow, 1);

    // No card: the card notice; a log of another length: FILE ERROR; both back to FLIGHT LOG.
    sdCardMounted = 0;
    pushRow(1);
    EXPECT_EQ(currentPage, insertCardPage);
    EXPECT_EQ(returnPage, flightLogPage);
    sdCardMounted = 1;
    put(efl, Bytes(32, 0xFF));
    pushRow(1);
    EXPECT_EQ(currentPage, fileErrorPage);
    EXPECT_EQ(returnPage, flightLogPage);
}

TEST_F(FlightLog, PicturesOfTheReadme) {
    // Three flights, the second highlighted.
    const FlightLogEntry a = {mayFirst, 3909, 3, 4520, 121, -700, 900, 1234, 50, 49, 30};
    const FlightLogEntry b = {1777713330, 1800, 3, 2500, 98, -450, 600, 1235, 60, 48, 24};
    const FlightLogEntry c = {1777830300, 5400, 7, 7500, 135, -1200, 1100, 1237, 10, 46, 54};
    put(efl, logOf({a, b, c}));
    unitSettings.pilotNumber = 3;
    unitSettings.flightDetectMode = 1;
    openFlightLog();
    selectedRow = 1;
    frame();
    expectScreen("flight-log");
    press(6);
    press(7);
    frame();
    expectScreen("flight-log-view");
}

}  // namespace
