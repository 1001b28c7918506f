// The engine sensor setup pages through their row tables: the rows each setting shows, every
// range at both ends in each unit, the stopping calibration rows, the EGT/CHT channel rules, the
// multipliers and their captions, RPM 1 DISPLAY's transitions, the UL POWER port release, values
// past their tables, BACK to the menu cells, the gauges at the pages' extreme values, and the
// pictures of the README.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "airdata/airdata.h"
#include "ems/ecu_setup.h"
#include "ems/egt_cht_setup.h"
#include "ems/manifold_pressure.h"
#include "ems/map_setup.h"
#include "ems/oat_setup.h"
#include "ems/rpm_setup.h"
#include "ems/volts.h"
#include "ems/volts_setup.h"
#include "gfx/palette.h"
#include "gfx/primitives.h"
#include "gfx/text.h"
#include "host/host_state.h"
#include "page_driver.h"
#include "records/records.h"
#include "screen_file.h"
#include "ui/efis_setup_menu.h"
#include "ui/ems_setup_menu.h"
#include "ui/kit/page.h"
#include "ui/kit/setup_toolkit.h"
#include "ui/main_menu.h"
#include "ui/main_screen.h"

namespace {

// Fixture for the engine sensor setup pages. Every test works on shared global state (settings,
// calibration, page, selection, edit mode, multiplier and live readings), so each table-driven
// test calls SetUp again at the top of each case and no case sees what the one before it left.
class EmsSetup : public ::testing::Test {
  protected:
    // The settings and calibration defaults are applied before any case's prepare lambda runs, so
    // a lambda only needs to change the fields its case is about.
    void SetUp() override {
        registerAllState();
        buildTrigTables();
        applySettingsDefaults();
        applyCalibrationDefaults();
        installTopPages();
        // Starting from the main screen means every setup page is entered through its own open
        // function, never left over from a previous case.
        currentPage = mainScreenPage;
        overlayCountdown = 0;
        // These are the same four fields the menu openers are checked to reset in
        // BackToTheMenuCellsAndExit, so a case starts in row-select mode on row 0 even without
        // opening a page.
        selectedRow = listTop = editMode = editCursor = 0;
        // A case that needs a larger multiplier sets it after open(), because opening a page puts
        // it back to 1.
        stepMultiplier = 1;
        keyCode = 0;
        // The live readings start at zero, so rows that print a reading show zero unless a case
        // sets one, as in the VOLTS CALIBRATION FACTOR text with volts = 138 giving 13.8V.
        volts = 0;
        oatCelsius = 0;
        mapMb = 0;
    }
    // ASSERT_NE inside a void helper returns only from the helper, so an unknown page name records
    // a failure while the calling loop goes on to its next case.
    static void open(const char* name) {
        const SetupPage* page = findSetupPage(name);
        ASSERT_NE(page, nullptr) << name;
        page->open();
    }
    static void frame() { pageFrame(); }
    // Keys as these tests use them: 7 steps up and 8 steps down (a value in edit mode, the
    // highlighted row otherwise), 3 cycles the step multiplier, 2 goes BACK to the menu and 1
    // leaves for the main screen.
    static void press(uint8_t key) { pagePress(key); }
    // The page's row at a position in edit mode, then the keys.
    static void edit(uint8_t position, const char* keys) { pageEditRow(position, keys); }
    // The text of row i as last drawn, so it is read after frame() or an edit.
    static std::string row(uint8_t i) { return pageRow(i); }
    // The caption over soft key 3 is `text` (nullptr: none).
    static bool captionShows(const char* text) {
        // The box and the text origin have to match where the pages draw this caption, or every
        // lookup reads false and MultipliersAndTheirCaptions reports "?".
        constexpr int16_t x0 = 149, x1 = 221, y0 = 251, y1 = 271;
        std::vector<uint8_t> drawn;
        for (int16_t y = y0; y <= y1; y++)
            for (int16_t x = x0; x <= x1; x++) drawn.push_back(frameBuffer[y * screenWidth + x]);
        fillBox(x0, y0, x1, y1, colourBlack);
        if (text) drawText(186, 254, text, 8, 0, colourWhite);
        bool same = true;
        size_t i = 0;
        for (int16_t y = y0; y <= y1; y++)
            for (int16_t x = x0; x <= x1; x++) {
                // The loop keeps going after the first mismatch, because each pixel also has to be
                // put back.
                same = same && frameBuffer[y * screenWidth + x] == drawn[i];
                // Restoring the page's pixels lets the caller test several candidate captions on
                // one frame.
                frameBuffer[y * screenWidth + x] = drawn[i++];  // as the page drew it, for the next look
            }
        return same;
    }
};

// For each setting, the joined '|' list of row labels must match exactly, so an extra, missing or
// reordered row fails. Some traces: volts drops its calibration row only for ecuType 1 with
// ecuConnect 1. EGT scan mode 5 shows no SCAN TIME row, the same as mode 0. RPM 1 mode 9 collapses
// to the single RPM DISPLAY row, as mode 2 does.
TEST_F(EmsSetup, RowsShownBySettings) {
    const char* voltsRows = "EFIS VOLTS DISPLAY|DISPLAY MAX|DISPLAY MIN|HIGH ALARM|HIGH ALARM|HIGH CAUTION|LOW "
                        "CAUTION|LOW ALARM|LOW ALARM|LABEL";
    // The full volts table is the shorter one plus the calibration row at the end, which puts
    // VOLTS CALIBRATION FACTOR at position 10 in the later tests.
    const std::string voltsAll = std::string(voltsRows) + "|VOLTS CALIBRATION FACTOR";
    const char* egt = "EGT CHANNELS|TEMPERATURE UNIT|DISPLAY MAX|DISPLAY MIN|HIGH ALARM|HIGH ALARM|HIGH "
                      "CAUTION|PROBE|MODE";
    const char* cht = "CHT CHANNELS|TEMPERATURE UNIT|DISPLAY MAX|DISPLAY MIN|HIGH ALARM|HIGH ALARM|HIGH "
                      "CAUTION|PROBE|MODE";
    const char* rpmOn = "DISPLAY MAX|DISPLAY MIN|HIGH ALARM|HIGH ALARM|HIGH CAUTION|LOW CAUTION|LOW ALARM|LOW "
                        "ALARM|PULSES/REV|INCREMENT|LABEL";
    // Each case gives the page, a lambda that sets the deciding fields, and the expected labels.
    struct Case {
        const char* page;
        void (*prepare)();
        std::string rows;
    } cases[] = {
        {"voltsSetupPage", [] { unitSettings.ecuType = 0; }, voltsAll},
        {"voltsSetupPage", [] { unitSettings.ecuType = 1, unitSettings.ecuConnect = 0; }, voltsAll},
        {"voltsSetupPage", [] { unitSettings.ecuType = 1, unitSettings.ecuConnect = 1; }, voltsRows},
        {"voltsSetupPage", [] { unitSettings.ecuType = 2, unitSettings.ecuConnect = 1; }, voltsAll},
        {"voltsSetupPage", [] { unitSettings.ecuType = 3, unitSettings.ecuConnect = 1; }, voltsAll},
        {"oatSetupPage", [] { unitSettings.oatDisplay = 0; }, "OAT DISPLAY"},
        {"oatSetupPage", [] { unitSettings.oatDisplay = 1; },
         "OAT DISPLAY|OAT TEMPERATURE UNIT|DISPLAY MAX|DISPLAY MIN|HIGH ALARM|HIGH ALARM|LOW ALARM|LOW ALARM|OAT "
         "CALIBRATION FACTOR"},
        {"mapSetupPage", [] { unitSettings.mapDisplay = 0; }, "MAP DISPLAY"},
        {"mapSetupPage", [] { unitSettings.mapDisplay = 1; },
         "MAP DISPLAY|MAP UNIT|DISPLAY MAX|DISPLAY MIN|HIGH ALARM|HIGH ALARM|HIGH CAUTION|LOW CAUTION|LOW "
         "ALARM|LOW ALARM|FILTER|MAP CALIBRATION FACTOR"},
        {"egtSetupPage", [] { unitSettings.egtScanMode = 0; }, egt},
        {"egtSetupPage", [] { unitSettings.egtScanMode = 1; }, std::string(egt) + "|SCAN TIME"},
        {"egtSetupPage", [] { unitSettings.egtScanMode = 5; }, egt},
        {"chtSetupPage", [] { unitSettings.chtScanMode = 0; }, cht},
        {"chtSetupPage", [] { unitSettings.chtScanMode = 1; }, std::string(cht) + "|SCAN TIME"},
        {"rpm1SetupPage", [] { unitSettings.rpm1DisplayMode = 0; }, std::string("RPM DISPLAY|") + rpmOn},
        {"rpm1SetupPage", [] { unitSettings.rpm1DisplayMode = 1; },
         std::string("RPM DISPLAY|RPM 100% DISPLAY|") + rpmOn},
        {"rpm1SetupPage", [] { unitSettings.rpm1DisplayMode = 2; }, "RPM DISPLAY"},
        {"rpm1SetupPage", [] { unitSettings.rpm1DisplayMode = 9; }, "RPM DISPLAY"},
        {"rpm2SetupPage", [] { unitSettings.rpm2DisplayMode = 0; },
         std::string("RPM DISPLAY|") + rpmOn + "|STYLE|POSITION"},
        {"rpm2SetupPage", [] { unitSettings.rpm2DisplayMode = 1; },
         std::string("RPM DISPLAY|RPM 100% DISPLAY|") + rpmOn + "|STYLE|POSITION"},
        {"rpm2SetupPage", [] { unitSettings.rpm2DisplayMode = 2; }, "RPM DISPLAY"},
        {"ecuSetupPage", [] { unitSettings.ecuType = 0; }, "TYPE"},
        {"ecuSetupPage", [] { unitSettings.ecuType = 1, unitSettings.ecuConnect = 0; }, "TYPE|CONNECT"},
        {"ecuSetupPage", [] { unitSettings.ecuType = 1, unitSettings.ecuConnect = 1; }, "TYPE|CONNECT|LANE"},
        {"ecuSetupPage", [] { unitSettings.ecuType = 2, unitSettings.ecuConnect = 1; },
         "TYPE|ECU/AIR TEMP|RS232 PORT|STATIC PRESSURE|SERIAL VER"},
        {"ecuSetupPage", [] { unitSettings.ecuType = 3, unitSettings.ecuConnect = 1; }, "TYPE"},
    };
    // SetUp before each prepare, so a field set by one case (ecuConnect, for instance) cannot leak
    // into the next.
    for (const Case& c : cases) {
        SetUp();
        c.prepare();
        open(c.page);
        frame();
        EXPECT_EQ(pageRowLabels(), c.rows) << c.page;
    }
    // With a single row the knob has nowhere to go.
    for (const char* page : {"oatSetupPage", "mapSetupPage", "ecuSetupPage", "rpm2SetupPage"}) {
        SetUp();
        // All four pages' one-row settings are made at once, because each pass opens only one of
        // them.
        unitSettings.oatDisplay = unitSettings.mapDisplay = 0;
        unitSettings.ecuType = 0;
        unitSettings.rpm2DisplayMode = 2;
        open(page);
        // Keys 7, 8 and 7 in row-select mode would move the highlight on a longer table; here
        // selectedRow has to stay 0.
        press(7);
        press(8);
        press(7);
        EXPECT_EQ(selectedRow, 0) << page;
    }
    // The UL POWER lines are what its link reports, and the highlight passes them by.
    unitSettings.ecuType = 2;
    open("ecuSetupPage");
    frame();
    EXPECT_EQ(row(3), "STATIC PRESSURE: 0mB");
    EXPECT_EQ(row(4), "SERIAL VER: 0");
    // From row 0, key 8 wraps backwards to row 4. Rows 4 and 3 are passed by, so the highlight
    // stops on RS232 PORT at row 2.
    press(8);
    EXPECT_EQ(selectedRow, 2);
    // From row 2, key 7 would reach rows 3 and 4; both are passed by, so it wraps to row 0.
    press(7);
    EXPECT_EQ(selectedRow, 0);
}

// Each RowEditCase gives a label, the page, the row position, a setup lambda, the multiplier, the
// keys pressed in edit mode, a getter for the stored field and the expected value. Display ranges
// wrap at either end, while calibration rows stop at their limits. Volts and MAP inches are stored
// in tenths (80 is 8.0V, 738 is 73.8) and PULSES/REV in hundredths (99000 is 990.00), so a
// multiplier of 1 moves the last decimal place.
TEST_F(EmsSetup, RangesAtBothEndsInEachUnit) {
    const RowEditCase cases[] = {
        {"volts max 300 + 0.1 wraps to 80", "voltsSetupPage", 1, [] { unitSettings.voltsDisplayMax = 300; }, 1, "7",
         [] { return (int32_t)unitSettings.voltsDisplayMax; }, 80},
        {"volts min 80 - 1.0 wraps to 300", "voltsSetupPage", 2, [] { unitSettings.voltsDisplayMin = 80; }, 10, "8",
         [] { return (int32_t)unitSettings.voltsDisplayMin; }, 300},
        {"volts low alarm 85 - 1.0 wraps to 300", "voltsSetupPage", 8, [] { unitSettings.voltsLowAlarm = 85; }, 10,
         "8", [] { return (int32_t)unitSettings.voltsLowAlarm; }, 300},
        {"volts calibration stops at 150", "voltsSetupPage", 10, [] { calibration.voltsCalFactor = 149; }, 10, "777",
         [] { return (int32_t)calibration.voltsCalFactor; }, 150},
        {"volts calibration stops at 50", "voltsSetupPage", 10, [] { calibration.voltsCalFactor = 51; }, 1, "888",
         [] { return (int32_t)calibration.voltsCalFactor; }, 50},
        {"OAT C min -50 - 1 wraps to 150", "oatSetupPage", 3, [] { unitSettings.oatDisplayMin = -50; }, 1, "8",
         [] { return (int32_t)unitSettings.oatDisplayMin; }, 150},
        {"OAT C max 150 + 10 wraps to -50", "oatSetupPage", 2, [] { unitSettings.oatDisplayMax = 150; }, 10, "7",
         [] { return (int32_t)unitSettings.oatDisplayMax; }, -50},
        {"OAT F min -58 - 1 wraps to 302", "oatSetupPage", 3,
         [] { unitSettings.oatUnit = 1, unitSettings.oatDisplayMin = -58; }, 1, "8",
         [] { return (int32_t)unitSettings.oatDisplayMin; }, 302},
        {"OAT F alarm 302 + 1 wraps to -58", "oatSetupPage", 5,
         [] { unitSettings.oatUnit = 1, unitSettings.oatHighAlarm = 302; }, 1, "7",
         [] { return (int32_t)unitSettings.oatHighAlarm; }, -58},
        {"OAT calibration stops at 20", "oatSetupPage", 8, [] { calibration.oatCalOffset = 19; }, 10, "77",
         [] { return (int32_t)calibration.oatCalOffset; }, 20},
        {"OAT calibration stops at -20", "oatSetupPage", 8, [] { calibration.oatCalOffset = -20; }, 1, "8",
         [] { return (int32_t)calibration.oatCalOffset; }, -20},
        {"EGT C max 1200 + 1 wraps to 0", "egtSetupPage", 2, [] { unitSettings.egtDisplayMax = 1200; }, 1, "7",
         [] { return (int32_t)unitSettings.egtDisplayMax; }, 0},
        {"EGT C min 0 - 100 wraps to 1200", "egtSetupPage", 3, [] { unitSettings.egtDisplayMin = 0; }, 100, "8",
         [] { return (int32_t)unitSettings.egtDisplayMin; }, 1200},
        {"EGT F alarm 30 - 1 wraps to 2190", "egtSetupPage", 5,
         [] { unitSettings.engineTempUnit = 1, unitSettings.egtHighAlarm = 30; }, 1, "8",
         [] { return (int32_t)unitSettings.egtHighAlarm; }, 2190},
        {"CHT F caution 2190 + 10 wraps to 30", "chtSetupPage", 6,
         [] { unitSettings.engineTempUnit = 1, unitSettings.chtHighCaution = 2190; }, 10, "7",
         [] { return (int32_t)unitSettings.chtHighCaution; }, 30},
        {"EGT probe E + 1 wraps to K", "egtSetupPage", 7, [] { unitSettings.egtProbe = 2; }, 1, "7",
         [] { return (int32_t)unitSettings.egtProbe; }, 0},
        {"CHT probe K - 1 wraps to NTC", "chtSetupPage", 7, [] { unitSettings.chtProbe = 0; }, 1, "8",
         [] { return (int32_t)unitSettings.chtProbe; }, 3},
        {"scan time 60S + 1 wraps to 1S", "egtSetupPage", 9, [] { unitSettings.egtScanTime = 6; }, 1, "7",
         [] { return (int32_t)unitSettings.egtScanTime; }, 0},
        {"MAP mb min 250 - 10 wraps to 2500", "mapSetupPage", 3,
         [] { unitSettings.mapUnit = 0, unitSettings.mapDisplayMin = 250; }, 10, "8",
         [] { return (int32_t)unitSettings.mapDisplayMin; }, 2500},
        {"MAP mb max 2500 + 1000 wraps to 250", "mapSetupPage", 2,
         [] { unitSettings.mapUnit = 0, unitSettings.mapDisplayMax = 2500; }, 1000, "7",
         [] { return (int32_t)unitSettings.mapDisplayMax; }, 250},
        {"MAP mb steps by 10 from a multiplier of 1", "mapSetupPage", 5,
         [] { unitSettings.mapUnit = 0, unitSettings.mapHighAlarm = 1000; }, 1, "7",
         [] { return (int32_t)unitSettings.mapHighAlarm; }, 1010},
        {"MAP in 7.3 - 0.1 wraps to 73.8", "mapSetupPage", 9,
         [] { unitSettings.mapUnit = 1, unitSettings.mapLowAlarm = 73; }, 1, "8",
         [] { return (int32_t)unitSettings.mapLowAlarm; }, 738},
        {"MAP in 73.8 + 1.0 wraps to 7.3", "mapSetupPage", 7,
         [] { unitSettings.mapUnit = 1, unitSettings.mapLowCaution = 738; }, 10, "7",
         [] { return (int32_t)unitSettings.mapLowCaution; }, 73},
        {"MAP filter SLOW + 1 wraps to NONE", "mapSetupPage", 10, [] { unitSettings.mapFilter = 2; }, 1, "7",
         [] { return (int32_t)unitSettings.mapFilter; }, 0},
        {"MAP calibration stops at 50", "mapSetupPage", 11, [] { calibration.mapCalOffset = 49; }, 1, "777",
         [] { return (int32_t)calibration.mapCalOffset; }, 50},
        {"MAP calibration stops at -50", "mapSetupPage", 11, [] { calibration.mapCalOffset = -50; }, 1, "8",
         [] { return (int32_t)calibration.mapCalOffset; }, -50},
        {"RPM DISPLAY MIN 0 - 1 wraps to 99000", "rpm1SetupPage", 2, [] { unitSettings.rpm1DisplayMin = 0; }, 1, "8",
         [] { return (int32_t)unitSettings.rpm1DisplayMin; }, 99000},
        {"RPM DISPLAY MAX 100 - 1 wraps to 99000", "rpm1SetupPage", 1, [] { unitSettings.rpm1DisplayMax = 100; }, 1,
         "8", [] { return (int32_t)unitSettings.rpm1DisplayMax; }, 99000},
        {"RPM HIGH ALARM 99000 + 1000 wraps to 100", "rpm2SetupPage", 4,
         [] { unitSettings.rpm2DisplayMode = 0, unitSettings.rpm2HighAlarm = 99000; }, 1000, "7",
         [] { return (int32_t)unitSettings.rpm2HighAlarm; }, 100},
        {"RPM 100% 100 - 10 wraps to 99000", "rpm1SetupPage", 1,
         [] { unitSettings.rpm1DisplayMode = 1, unitSettings.rpm1FullScale = 100; }, 10, "8",
         [] { return (int32_t)unitSettings.rpm1FullScale; }, 99000},
        {"PULSES/REV 1 - 0.01 wraps to 990.00", "rpm1SetupPage", 9, [] { unitSettings.rpm1PulsesPerRev = 1; }, 1, "8",
         [] { return (int32_t)unitSettings.rpm1PulsesPerRev; }, 99000},
        {"LOW ALARM 99000 + 1 wraps to 0", "rpm2SetupPage", 8,
         [] { unitSettings.rpm2DisplayMode = 0, unitSettings.rpm2LowAlarm = 99000; }, 1, "7",
         [] { return (int32_t)unitSettings.rpm2LowAlarm; }, 0},
        {"INCREMENT 50 RPM + 1 wraps to 1 RPM", "rpm1SetupPage", 10, [] { unitSettings.rpm1Increment = 3; }, 1, "7",
         [] { return (int32_t)unitSettings.rpm1Increment; }, 0},
        {"ECU type UL POWER + 1 wraps to NONE", "ecuSetupPage", 0, [] { unitSettings.ecuType = 2; }, 1, "7",
         [] { return (int32_t)unitSettings.ecuType; }, 0},
        {"ECU type NONE - 1 wraps to UL POWER", "ecuSetupPage", 0, [] { unitSettings.ecuType = 0; }, 1, "8",
         [] { return (int32_t)unitSettings.ecuType; }, 2},
    };
    // The multiplier is set after open(), because opening the page resets it to 1. edit() then
    // enters edit mode on the given row and sends the keys.
    for (const RowEditCase& c : cases) {
        SetUp();
        c.prepare();
        open(c.page);
        stepMultiplier = c.multiplier;
        edit(c.position, c.keys);
        EXPECT_EQ(c.value(), c.expected) << c.what;
    }
}

// Each case sets fields or live readings, opens the page, draws one frame and compares one row's
// full text. In literals such as "\xB0" "F" the string is split so that the hex escape does not
// take in F, which is itself a hex digit.
TEST_F(EmsSetup, ValueTexts) {
    struct Case {
        const char* page;
        void (*prepare)();
        uint8_t position;
        const char* text;
    } cases[] = {
        {"voltsSetupPage", [] { unitSettings.voltsHighAlarm = 145; }, 4, "HIGH ALARM: 14.5V"},
        {"voltsSetupPage", [] { volts = 138; }, 10, "VOLTS CALIBRATION FACTOR: 100% 13.8V"},
        {"voltsSetupPage", [] {}, 9, "LABEL: BAT "},
        {"oatSetupPage", [] { unitSettings.oatUnit = 1; }, 2, "DISPLAY MAX: 100\xB0" "F"},
        {"oatSetupPage", [] { calibration.oatCalOffset = 3, oatCelsius = -7; }, 8, "OAT CALIBRATION FACTOR: +3 -7\xB0" "C"},
        {"egtSetupPage", [] { unitSettings.engineTempUnit = 1; }, 2, "DISPLAY MAX: 850\xB0" "F"},
        {"egtSetupPage", [] { unitSettings.egtScanTime = 3; }, 9, "SCAN TIME: 10S"},
        {"chtSetupPage", [] { unitSettings.chtProbe = 3, unitSettings.chtChannels = 1; }, 7, "PROBE: NTC (AUX 1)"},
        {"chtSetupPage", [] { unitSettings.chtProbe = 3, unitSettings.chtChannels = 2; }, 7, "PROBE: NTC (AUX 1/2)"},
        {"chtSetupPage", [] { unitSettings.chtProbe = 4, unitSettings.chtChannels = 2; }, 7, "PROBE: NONE"},
        {"mapSetupPage", [] { unitSettings.mapUnit = 1; }, 2, "DISPLAY MAX: 44.3\"Hg"},
        {"mapSetupPage", [] { unitSettings.mapUnit = 0, unitSettings.mapDisplayMax = 1000; }, 2, "DISPLAY MAX: 1000mb"},
        {"mapSetupPage", [] { unitSettings.mapUnit = 1, unitSettings.mapDisplayMax = 1000; }, 2,
         "DISPLAY MAX: 100.0\"Hg"},
        {"mapSetupPage", [] { calibration.mapCalOffset = -4, mapMb = 1013; }, 11, "MAP CALIBRATION FACTOR: -4 (1013mB)"},
        {"rpm1SetupPage", [] { unitSettings.rpm1PulsesPerRev = 99000; }, 9, "PULSES/REV: 990.00"},
        {"rpm1SetupPage", [] { unitSettings.rpm1DisplayMax = 99000; }, 1, "DISPLAY MAX: 99000"},
        {"rpm2SetupPage", [] { unitSettings.rpm2DisplayMode = 0, unitSettings.rpm2Style = 1; }, 12, "STYLE: ARCS"},
        {"rpm2SetupPage", [] { unitSettings.rpm2DisplayMode = 0, unitSettings.rpm2Position = 1; }, 13,
         "POSITION: LEFT"},
        {"ecuSetupPage", [] { unitSettings.ecuType = 1, unitSettings.ecuConnect = 1, unitSettings.ecuLane = 1; }, 2,
         "LANE: LANE B"},
        {"ecuSetupPage", [] { unitSettings.ecuType = 2, unitSettings.ecuPort = 1; }, 2, "RS232 PORT: COM2"},
    };
    // The same reset, prepare, open and frame order as in RowsShownBySettings; the text is read
    // from the row position, not the selected row.
    for (const Case& c : cases) {
        SetUp();
        c.prepare();
        open(c.page);
        frame();
        EXPECT_EQ(row(c.position), c.text) << c.page;
    }
}

// EGT and CHT channels together never exceed 12. Raising EGT lowers CHT when needed, while the CHT
// maximum is 12 minus the EGT count, or at most 2 with the NTC probe.
TEST_F(EmsSetup, EgtAndChtShareTwelveChannels) {
    // 8 EGT and 4 CHT: EGT to 9 lowers CHT to 3, whose channels then cycle 0..3.
    unitSettings.egtChannels = 8;
    unitSettings.chtChannels = 4;
    open("egtSetupPage");
    // edit(0, "7") enters edit mode on the channel row and presses 7 once. The later press() calls
    // stay in edit mode on that row.
    edit(0, "7");
    // The unary + turns the uint8_t field into an int, so gtest prints a number instead of a
    // character when the check fails.
    EXPECT_EQ(+unitSettings.egtChannels, 9);
    EXPECT_EQ(+unitSettings.chtChannels, 3);
    // On to 12, CHT follows down to 0; 12 + 1 wraps EGT to 0 and leaves CHT at 0.
    press(7), press(7);
    EXPECT_EQ(+unitSettings.chtChannels, 1);
    press(7);
    EXPECT_EQ(+unitSettings.egtChannels, 12);
    EXPECT_EQ(+unitSettings.chtChannels, 0);
    // EGT wraps from 12 to 0. CHT stays at 0 and is not raised back to 12.
    press(7);
    EXPECT_EQ(+unitSettings.egtChannels, 0);
    EXPECT_EQ(+unitSettings.chtChannels, 0);
    // Lowering EGT leaves CHT as it is.
    unitSettings.egtChannels = 6, unitSettings.chtChannels = 6;
    press(8);
    EXPECT_EQ(+unitSettings.chtChannels, 6);

    struct Case {
        uint8_t egt, probe;
        const char* cycle;  // CHT CHANNELS after each "+" from 0
    } cases[] = {
        {9, 0, "1 2 3 0 1"},
        {0, 0, "1 2 3 4 5 6 7 8 9 10 11 12 0"},
        {12, 0, "0 0"},
        {8, 3, "1 2 0"},   // NTC: at most the two AUX inputs
        {10, 3, "1 2 0"},
        {11, 3, "1 0 1"},  // one channel left
        {12, 3, "0 0"},    // none left
    };
    // Each pass sets EGT, the probe and CHT 0 directly before opening the CHT page, then counts
    // the presses from the spaces in the expected cycle.
    for (const Case& c : cases) {
        SetUp();
        unitSettings.egtChannels = c.egt;
        unitSettings.chtProbe = c.probe;
        unitSettings.chtChannels = 0;
        open("chtSetupPage");
        // An empty key string only enters edit mode on the channel row, so every step is seen
        // through the press(7) calls below.
        edit(0, "");
        std::string seen;
        // One press per entry: "1 2 3 0 1" has four spaces and gives five presses.
        size_t count = std::count(c.cycle, c.cycle + std::strlen(c.cycle), ' ') + 1;
        for (size_t i = 0; i < count; i++) {
            press(7);
            if (i) seen.push_back(' ');
            seen.append(std::to_string(unitSettings.chtChannels));
        }
        EXPECT_EQ(seen, c.cycle) << "EGT " << (int)c.egt << " probe " << (int)c.probe;
        // The 12-channel sum is checked after each case's last press as well.
        EXPECT_LE(+unitSettings.egtChannels + unitSettings.chtChannels, 12);
    }
    // "-" from 0 under NTC with 11 EGT channels gives the one channel left.
    unitSettings.egtChannels = 11, unitSettings.chtChannels = 0;
    press(8);
    EXPECT_EQ(+unitSettings.chtChannels, 1);
}

// For each row, the caption over soft key 3 is read before and after each key 3, and the
// multiplier after each key 3. Volts steps in tenths, so multipliers 1 and 10 read X0.1 and X1.0;
// PULSES/REV steps in hundredths, so 1, 10, 100 and 1000 read X0.01 to X10.0. Rows with a fixed
// step show no caption, yet key 3 still cycles on RPM 1 on every row.
TEST_F(EmsSetup, MultipliersAndTheirCaptions) {
    struct Case {
        const char* page;
        void (*prepare)();
        uint8_t position;
        const char* captions;  // the caption, then after each key 3 ("-": none)
        const char* cycle;     // stepMultiplier after each key 3
    } cases[] = {
        {"voltsSetupPage", [] {}, 1, "X0.1 X1.0 X0.1", "10 1"},
        {"voltsSetupPage", [] {}, 0, "- - -", "1 1"},        // on/off row
        {"voltsSetupPage", [] {}, 10, "- - -", "1 1"},       // calibration steps by 1
        {"oatSetupPage", [] {}, 2, "X1 X10 X1", "10 1"},
        {"oatSetupPage", [] {}, 1, "- - -", "1 1"},
        {"egtSetupPage", [] {}, 2, "X1 X10 X100 X1", "10 100 1"},
        {"chtSetupPage", [] {}, 6, "X1 X10 X100 X1", "10 100 1"},
        {"egtSetupPage", [] {}, 0, "- - -", "1 1"},          // channel count steps by 1
        {"egtSetupPage", [] {}, 7, "- -", "1"},
        {"mapSetupPage", [] { unitSettings.mapUnit = 0; }, 2, "X10 X100 X1000 X10", "100 1000 10"},
        {"mapSetupPage", [] { unitSettings.mapUnit = 1; }, 2, "X0.1 X1 X10 X0.1", "10 100 1"},
        {"mapSetupPage", [] { unitSettings.mapUnit = 1; }, 1, "- -", "1"},
        {"mapSetupPage", [] { unitSettings.mapUnit = 0; }, 1, "- -", "10"},  // raised to 10 on any row
        {"rpm1SetupPage", [] {}, 1, "X1 X10 X100 X1000 X1", "10 100 1000 1"},
        {"rpm1SetupPage", [] {}, 9, "X0.01 X0.1 X1.0 X10.0 X0.01", "10 100 1000 1"},  // PULSES/REV
        {"rpm1SetupPage", [] {}, 0, "- - - - -", "10 100 1000 1"},  // key 3 on any row
        {"rpm2SetupPage", [] { unitSettings.rpm2DisplayMode = 2; }, 0, "- -", "10"},
        {"ecuSetupPage", [] {}, 0, "- -", "1"},
    };
    // Each case resets, opens the page and places the highlight directly with selectedRow instead
    // of using keys.
    for (const Case& c : cases) {
        SetUp();
        c.prepare();
        open(c.page);
        selectedRow = c.position;
        frame();
        std::string captions, cycle;
        size_t count = std::count(c.captions, c.captions + std::strlen(c.captions), ' ') + 1;
        // The caption string has one more entry than the multiplier cycle: the caption is read
        // first, then key 3 is pressed between looks.
        for (size_t step = 0; step < count; step++) {
            // A frame before each look redraws the caption for the multiplier just set.
            frame();
            // "?" remains if the box is neither empty nor one of the listed captions.
            const char* caption = captionShows(nullptr) ? "-" : "?";
            for (const char* text : {"X0.01", "X0.1", "X1.0", "X10.0", "X1", "X10", "X100", "X1000"})
                if (captionShows(text)) caption = text;
            if (step) captions.push_back(' ');
            captions.append(caption);
            // No key 3 after the last look, so the multiplier cycle holds exactly count - 1
            // entries.
            if (step + 1 == count) break;
            press(3);
            if (step) cycle.push_back(' ');
            cycle.append(std::to_string(stepMultiplier));
        }
        EXPECT_EQ(captions, c.captions) << c.page << " row " << (int)c.position;
        EXPECT_EQ(cycle, c.cycle) << c.page << " row " << (int)c.position;
    }
}

// Changing the MAP unit keeps the stored number but brings the multiplier into the new unit's
// cycle. Millibars use 10, 100 and 1000, so a 1 becomes 10; inches use 1, 10 and 100, so a 1000
// becomes 1. Multipliers that are in both cycles are kept.
TEST_F(EmsSetup, MapMultiplierAcrossAUnitChange) {
    struct Case {
        uint8_t from;
        uint16_t multiplier;
        uint16_t after;  // once the unit has changed, on the unit row
    } cases[] = {
        {0, 1000, 1}, {0, 100, 100}, {0, 10, 10}, {1, 1, 10}, {1, 10, 10}, {1, 100, 100},
    };
    for (const Case& c : cases) {
        SetUp();
        unitSettings.mapUnit = c.from;
        unitSettings.mapDisplayMax = 1000;
        open("mapSetupPage");
        stepMultiplier = c.multiplier;
        // Key 7 on the unit row moves between the two units, from 0 to 1 or from 1 to 0.
        edit(1, "7");
        // The frame runs before the multiplier is read, since the check is on the value once the
        // unit row has been drawn in the new unit.
        frame();
        EXPECT_EQ(stepMultiplier, c.after) << "from unit " << (int)c.from << " with " << c.multiplier;
        EXPECT_EQ(+unitSettings.mapDisplayMax, 1000);  // the stored number stays
    }
    // The last case switched from inches to millibars, so the unchanged 1000 now reads as
    // millibars.
    EXPECT_EQ(row(2), "DISPLAY MAX: 1000mb");
}

// RPM 1 modes are 0 RPM, 1 PERCENT and 2 OFF. OFF is left out of the cycle while RPM 2 shows a
// tachometer, so at least one of the two stays on. A stored mode past the names goes to 0 on key 7
// and to the last allowed mode on key 8: 2 with RPM 2 OFF, 1 otherwise.
TEST_F(EmsSetup, Rpm1DisplayKeepsATachometerWhileRpm2IsOn) {
    struct Case {
        uint8_t rpm2, from, key, to;
    } cases[] = {
        // RPM 2 OFF: the full cycle both ways.
        {2, 0, 7, 1}, {2, 1, 7, 2}, {2, 2, 7, 0}, {2, 2, 8, 1}, {2, 1, 8, 0}, {2, 0, 8, 2},
        // RPM 2 on (RPM or PERCENT): OFF is passed by.
        {0, 0, 7, 1}, {0, 1, 7, 0}, {1, 1, 7, 0}, {0, 0, 8, 1}, {1, 0, 8, 1}, {1, 1, 8, 0},
        // Already OFF (a recalled image) with RPM 2 on: the knob leaves it.
        {0, 2, 7, 0}, {0, 2, 8, 1},
        // A mode past the names comes to the first, or to the last allowed.
        {2, 9, 7, 0}, {2, 9, 8, 2}, {0, 9, 8, 1},
    };
    // Each case sets both modes, opens the RPM 1 page and presses the one key in edit mode on row
    // 0.
    for (const Case& c : cases) {
        SetUp();
        unitSettings.rpm2DisplayMode = c.rpm2;
        unitSettings.rpm1DisplayMode = c.from;
        open("rpm1SetupPage");
        edit(0, c.key == 7 ? "7" : "8");
        EXPECT_EQ(+unitSettings.rpm1DisplayMode, c.to)
            << "RPM 2 " << (int)c.rpm2 << ", from " << (int)c.from << ", key " << (int)c.key;
    }
    // With RPM 2 OFF, key 8 from RPM goes to OFF and the page has one row.
    SetUp();
    open("rpm1SetupPage");
    edit(0, "8");
    frame();
    EXPECT_EQ(pageRowCount, 1);
    // RPM 2's own display simply cycles.
    unitSettings.rpm1DisplayMode = 2;
    open("rpm2SetupPage");
    edit(0, "777");
    EXPECT_EQ(+unitSettings.rpm2DisplayMode, 2);
    press(8);
    EXPECT_EQ(+unitSettings.rpm2DisplayMode, 1);
}

// Leaving the ECU page by either key 1 or key 2 releases the RS232 port UL POWER is set to. Any of
// the encoder output, transponder, GPS source or NMEA output on that port is set to 0; settings on
// the other port stay. For encoder, GPS and NMEA, 1 is COM1 and 2 is COM2, while transponder type
// 3 sits on COM1 and type 2 on COM2. ecuPort 0 is COM1 and 1 is COM2.
TEST_F(EmsSetup, UlPowerTakesItsPortWhenLeft) {
    struct Case {
        uint8_t ecuType, ecuPort;
        uint8_t encoder, transponder, gps, nmea;
        uint8_t expected[4];
    } cases[] = {
        {2, 0, 1, 1, 1, 1, {0, 0, 0, 0}},  // UL POWER on COM1 frees COM1
        {2, 0, 2, 2, 2, 2, {2, 2, 2, 2}},  // and leaves COM2 alone
        {2, 0, 0, 3, 0, 0, {0, 0, 0, 0}},  // a type 3 transponder is on COM1
        {2, 1, 2, 2, 2, 2, {0, 0, 0, 0}},  // UL POWER on COM2 frees COM2
        {2, 1, 1, 1, 1, 1, {1, 1, 1, 1}},
        {2, 1, 0, 3, 2, 0, {0, 3, 0, 0}},  // GPS EXTERNAL - RS232 COM2 goes to INTERNAL
        {2, 1, 1, 2, 0, 1, {1, 0, 0, 1}},  // a type 2 transponder is on COM2
        {2, 5, 1, 1, 2, 2, {1, 1, 2, 2}},  // a port past its names frees nothing
        {1, 0, 1, 1, 1, 1, {1, 1, 1, 1}},  // a ROTAX takes no port
        {0, 1, 2, 2, 2, 2, {2, 2, 2, 2}},
    };
    // Every case runs once per leaving key, and the failure message names the key.
    for (uint8_t key : {1, 2}) {
        for (const Case& c : cases) {
            SetUp();
            unitSettings.ecuType = c.ecuType;
            unitSettings.ecuPort = c.ecuPort;
            unitSettings.altEncoderOutput = c.encoder;
            unitSettings.transponderType = c.transponder;
            unitSettings.gpsSource = c.gps;
            unitSettings.nmeaOutput = c.nmea;
            open("ecuSetupPage");
            frame();
            // The release happens only on leaving: drawing the open page leaves the GPS source as
            // it was.
            EXPECT_EQ(+unitSettings.gpsSource, c.gps);  // nothing while the page is open
            press(key);
            const uint8_t got[4] = {unitSettings.altEncoderOutput, unitSettings.transponderType,
                                    unitSettings.gpsSource, unitSettings.nmeaOutput};
            EXPECT_EQ(std::vector<uint8_t>(got, got + 4), std::vector<uint8_t>(c.expected, c.expected + 4))
                << "ECU " << (int)c.ecuType << " port " << (int)c.ecuPort << " key " << (int)key;
            // Leaving the page never changes the ECU type itself.
            EXPECT_EQ(+unitSettings.ecuType, +c.ecuType);
        }
    }
}

// A stored value outside its table shows "?" (or a clamped number), and one key brings it back
// inside: key 7 to the first entry or the range's bottom, key 8 to the last entry or its top. The
// CHT probe code 4 shows as NONE or "?" depending on the channel count, yet key 7 from it goes to
// 0 and key 8 to NTC.
TEST_F(EmsSetup, StoredValuesPastTheirTables) {
    struct Case {
        const char* page;
        void (*prepare)();
        uint8_t position;
        const char* shown;
        uint8_t key;
        int32_t (*value)();
        int32_t expected;
    } cases[] = {
        {"egtSetupPage", [] { unitSettings.egtProbe = 3; }, 7, "PROBE: ?", 7,
         [] { return (int32_t)unitSettings.egtProbe; }, 0},
        {"chtSetupPage", [] { unitSettings.chtProbe = 4, unitSettings.chtChannels = 1; }, 7, "PROBE: ?", 8,
         [] { return (int32_t)unitSettings.chtProbe; }, 3},
        {"chtSetupPage", [] { unitSettings.chtProbe = 5; }, 7, "PROBE: ?", 7,
         [] { return (int32_t)unitSettings.chtProbe; }, 0},
        {"chtSetupPage", [] { unitSettings.chtProbe = 4; }, 7, "PROBE: NONE", 7,
         [] { return (int32_t)unitSettings.chtProbe; }, 0},
        {"egtSetupPage", [] { unitSettings.egtScanTime = 7; }, 9, "SCAN TIME: ?", 8,
         [] { return (int32_t)unitSettings.egtScanTime; }, 6},
        {"egtSetupPage", [] { unitSettings.engineTempUnit = 2; }, 1, "TEMPERATURE UNIT: ?", 7,
         [] { return (int32_t)unitSettings.engineTempUnit; }, 0},
        {"oatSetupPage", [] { unitSettings.oatUnit = 7; }, 1, "OAT TEMPERATURE UNIT: ?", 8,
         [] { return (int32_t)unitSettings.oatUnit; }, 1},
        {"mapSetupPage", [] { unitSettings.mapUnit = 2; }, 1, "MAP UNIT: ?", 7,
         [] { return (int32_t)unitSettings.mapUnit; }, 0},
        {"mapSetupPage", [] { unitSettings.mapFilter = 3; }, 10, "FILTER: ?", 8,
         [] { return (int32_t)unitSettings.mapFilter; }, 2},
        {"rpm1SetupPage", [] { unitSettings.rpm1Increment = 4; }, 10, "INCREMENT: ?", 7,
         [] { return (int32_t)unitSettings.rpm1Increment; }, 0},
        {"rpm2SetupPage", [] { unitSettings.rpm2DisplayMode = 3; }, 0, "RPM DISPLAY: ?", 8,
         [] { return (int32_t)unitSettings.rpm2DisplayMode; }, 2},
        {"rpm2SetupPage", [] { unitSettings.rpm2DisplayMode = 0, unitSettings.rpm2Style = 2; }, 12, "STYLE: ?", 7,
         [] { return (int32_t)unitSettings.rpm2Style; }, 0},
        {"rpm2SetupPage", [] { unitSettings.rpm2DisplayMode = 0, unitSettings.rpm2Position = 9; }, 13,
         "POSITION: ?", 8, [] { return (int32_t)unitSettings.rpm2Position; }, 1},
        {"ecuSetupPage", [] { unitSettings.ecuType = 3; }, 0, "TYPE: ?", 7,
         [] { return (int32_t)unitSettings.ecuType; }, 0},
        {"ecuSetupPage", [] { unitSettings.ecuType = 3; }, 0, "TYPE: ?", 8,
         [] { return (int32_t)unitSettings.ecuType; }, 2},
        {"ecuSetupPage", [] { unitSettings.ecuType = 2, unitSettings.ecuPort = 4; }, 2, "RS232 PORT: ?", 7,
         [] { return (int32_t)unitSettings.ecuPort; }, 0},
        {"rpm1SetupPage", [] { unitSettings.rpm1DisplayMin = 0xFFFFFFFFu; }, 2, "DISPLAY MIN: 2147483647", 7,
         [] { return (int32_t)unitSettings.rpm1DisplayMin; }, 0},
        {"rpm1SetupPage", [] { unitSettings.rpm1DisplayMin = 0xFFFFFFFFu; }, 2, "DISPLAY MIN: 2147483647", 8,
         [] { return (int32_t)unitSettings.rpm1DisplayMin; }, 99000},
        {"voltsSetupPage", [] { unitSettings.voltsHighAlarm = 65535; }, 4, "HIGH ALARM: 6553.5V", 8,
         [] { return (int32_t)unitSettings.voltsHighAlarm; }, 300},
    };
    for (const Case& c : cases) {
        SetUp();
        c.prepare();
        open(c.page);
        // The highlight is placed on the row before the frame, then the shown text is checked
        // before the key changes anything.
        selectedRow = c.position;
        frame();
        EXPECT_EQ(row(c.position), c.shown) << c.page;
        // Only keys 7 and 8 appear in the table, so any other key value is sent as "8".
        edit(c.position, c.key == 7 ? "7" : "8");
        EXPECT_EQ(c.value(), c.expected) << c.shown << " key " << (int)c.key;
    }
}

// BACK returns to the menu the page was opened from, with the highlight on that page's own cell.
// Volts and OAT belong to the EFIS setup menu and the rest to the EMS setup menu. Key 1 leaves for
// the main screen instead.
TEST_F(EmsSetup, BackToTheMenuCellsAndExit) {
    struct Case {
        const char* page;
        bool efisMenu;
        uint8_t cell;
    } cases[] = {
        {"voltsSetupPage", true, 3}, {"oatSetupPage", true, 4},  {"rpm1SetupPage", false, 0},
        {"rpm2SetupPage", false, 1}, {"egtSetupPage", false, 2}, {"chtSetupPage", false, 3},
        {"mapSetupPage", false, 5},  {"ecuSetupPage", false, 11},
    };
    for (const Case& c : cases) {
        // BACK, even in edit mode, lands on the page's own cell of its menu.
        SetUp();
        // open() must reset the selection and the multiplier, checked just below before they are
        // set on purpose.
        open(c.page);
        EXPECT_EQ(selectedRow, 0);
        EXPECT_EQ(stepMultiplier, 1);
        stepMultiplier = 10;
        // Forcing edit mode shows that BACK works and clears it even in the middle of an edit.
        editMode = 1;
        press(2);
        EXPECT_EQ(editMode, 0);
        EXPECT_EQ(currentPage, c.efisMenu ? efisSetupMenuPage : emsSetupMenuPage) << c.page;
        EXPECT_EQ(selectedRow, c.cell) << c.page;
        // The page is reopened from the menu state, and key 1 leaves it directly for the main
        // screen.
        open(c.page);
        press(1);
        EXPECT_EQ(currentPage, mainScreenPage) << c.page;
    }
    // The opening functions the menu cells call.
    struct Opener {
        void (*open)();
        PageHandler page;
    } openers[] = {
        {openVoltsSetup, voltsSetupPage}, {openOatSetup, oatSetupPage}, {openRpm1Setup, rpm1SetupPage},
        {openRpm2Setup, rpm2SetupPage},   {openEgtSetup, egtSetupPage}, {openChtSetup, chtSetupPage},
        {openMapSetup, mapSetupPage},     {openEcuSetup, ecuSetupPage},
    };
    for (const Opener& o : openers) {
        // Stale values are set before each opener, so the check below shows each of the four
        // fields being reset.
        selectedRow = 7, listTop = 3, editMode = 1, stepMultiplier = 100;
        o.open();
        EXPECT_EQ(currentPage, o.page);
        EXPECT_TRUE(selectedRow == 0 && listTop == 0 && editMode == 0 && stepMultiplier == 1);
    }
}

// Every range end of these pages, and a display maximum at or below its minimum, drawn on the
// engine layouts: the gauges draw whatever the pages allow (the sanitizer build checks that
// nothing is read or written outside its buffer).
TEST_F(EmsSetup, EngineLayoutsAtThePagesExtremes) {
    // Each entry applies one extreme setting combination before the main screen draws.
    struct Extreme {
        void (*apply)();
    } extremes[] = {
        {[] { unitSettings.voltsDisplayMax = 80, unitSettings.voltsDisplayMin = 300; }},
        {[] { unitSettings.voltsDisplayMax = unitSettings.voltsDisplayMin = 300; }},
        {[] { unitSettings.oatUnit = 1, unitSettings.oatDisplayMax = -58, unitSettings.oatDisplayMin = 302; }},
        {[] { unitSettings.engineTempUnit = 1, unitSettings.egtDisplayMax = 30, unitSettings.egtDisplayMin = 2190; }},
        {[] { unitSettings.chtDisplayMax = unitSettings.chtDisplayMin = 1200; }},
        {[] { unitSettings.egtChannels = 12, unitSettings.chtChannels = 0; }},
        {[] { unitSettings.egtChannels = 0, unitSettings.chtChannels = 12; }},
        {[] { unitSettings.mapUnit = 0, unitSettings.mapDisplayMax = 250, unitSettings.mapDisplayMin = 2500; }},
        {[] { unitSettings.mapUnit = 1, unitSettings.mapDisplayMax = unitSettings.mapDisplayMin = 738; }},
        {[] {
             // Display max below min on RPM 1, together with RPM 2 in PERCENT at the smallest full
             // scale and pulses per revolution.
             unitSettings.rpm1DisplayMax = 100, unitSettings.rpm1DisplayMin = 99000;
             unitSettings.rpm2DisplayMode = 1, unitSettings.rpm2FullScale = 100;
             unitSettings.rpm2DisplayMax = 99000, unitSettings.rpm2DisplayMin = 0;
             unitSettings.rpm2PulsesPerRev = 1;
         }},
        {[] {
             // The largest full scale and pulses on RPM 1, with RPM 2 in RPM mode at the second
             // style and position choices and max equal to min.
             unitSettings.rpm1DisplayMode = 1, unitSettings.rpm1FullScale = 99000, unitSettings.rpm1PulsesPerRev = 99000;
             unitSettings.rpm2DisplayMode = 0, unitSettings.rpm2Style = 1, unitSettings.rpm2Position = 1;
             unitSettings.rpm2DisplayMax = unitSettings.rpm2DisplayMin = 99000;
         }},
    };
    // Every extreme is drawn on layouts 1, 4 and 5, each from a fresh SetUp.
    for (const Extreme& e : extremes) {
        for (uint8_t layout : {1, 4, 5}) {
            SetUp();
            e.apply();
            displayPage = layout;
            currentPage = mainScreenPage;
            // Two frames are drawn. Afterwards the main screen must still be current, with the
            // layout unchanged.
            frame();
            frame();
            EXPECT_EQ(currentPage, mainScreenPage);
            EXPECT_EQ(+displayPage, layout);
        }
    }
}

// The pictures in docs/screens are what the pages draw now (EFIS_WRITE_SCREENS=1 draws them again).
TEST_F(EmsSetup, PicturesOfTheReadme) {
    // Each shot names a picture file, a page and the state to show in that picture.
    struct Shot {
        const char* file;
        const char* page;
        void (*prepare)();
    } shots[] = {
        {"setup-volts", "voltsSetupPage", [] {
             volts = 138;
             selectedRow = 5;
             stepMultiplier = 10;
         }},
        {"setup-egt", "egtSetupPage", [] {
             unitSettings.egtChannels = 4;
             unitSettings.egtScanTime = 2;
             selectedRow = 2;
             stepMultiplier = 100;
         }},
        {"setup-map-inches", "mapSetupPage", [] {
             unitSettings.mapUnit = 1;
             mapMb = 1012;
             selectedRow = 11;
         }},
        {"setup-rpm2", "rpm2SetupPage", [] {
             unitSettings.rpm2DisplayMode = 1;
             unitSettings.rpm2Style = 1;
             selectedRow = 14;
         }},
        {"setup-ecu-rotax", "ecuSetupPage", [] {
             unitSettings.ecuType = 1;
             unitSettings.ecuConnect = 1;
         }},
    };
    // open() comes before prepare, because opening resets selectedRow and stepMultiplier, which
    // the shots set to pick the highlighted row and the caption.
    for (const Shot& s : shots) {
        SetUp();
        open(s.page);
        s.prepare();
        frame();
        expectScreen(s.file);
    }
}

}  // namespace
