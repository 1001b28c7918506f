// The EFIS setup pages through their row tables: which rows each setting shows, every end rule
// at both ends, the port release on leaving ALTITUDE SETUP, the encoder test, the pitch and bank
// zero, the in-flight compass calibration, the G-force calibration steps, CALIBRATE's
// multiplier, COPY and date, ZERO ASI, any settings image drawn on every page, and the pictures
// of the README compared with what the pages draw now.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "airdata/airdata.h"
#include "airdata/sensor_readings.h"
#include "efis/altitude_setup.h"
#include "efis/asi_setup.h"
#include "efis/calibrate.h"
#include "efis/compass_calibration.h"
#include "efis/compass_setup.h"
#include "efis/encoder_test.h"
#include "efis/g_force_calibration.h"
#include "efis/horizon_setup.h"
#include "efis/sensor_info.h"
#include "gfx/palette.h"
#include "gfx/primitives.h"
#include "host/host_state.h"
#include "links/altitude_encoder.h"
#include "links/autopilot.h"
#include "nav/gps_state.h"
#include "platform/host_flags.h"
#include "records/records.h"
#include "records/sensor_inputs.h"
#include "records/serial_ports.h"
#include "records/working_state.h"
#include "page_driver.h"
#include "screen_file.h"
#include "ui/efis_setup_menu.h"
#include "ui/kit/page.h"
#include "ui/kit/setup_toolkit.h"
#include "ui/main_menu.h"
#include "ui/main_screen.h"
#include "ui/quick_menu.h"

namespace {

class EfisSetup : public ::testing::Test {
  protected:
    // Every value that the pages read or write is set back here, because several tests call SetUp
    // again for each case.
    void SetUp() override {
        registerAllState();  // the setup page catalogue
        buildTrigTables();
        applySettingsDefaults();
        applyCalibrationDefaults();
        installTopPages();
        // Tests begin on the main screen, the page that EXIT returns to.
        currentPage = mainScreenPage;
        overlayCountdown = 0;
        selectedRow = listTop = editMode = editCursor = 0;
        stepMultiplier = 1;
        keyCode = 0;
        displayPage = 0;
        pitchZero = 0;
        sensorPitch = sensorBank = 0;
        accelRawX = accelRawY = accelRawZ = 0;
        accelGX = accelGY = accelGZ = 0;
        liveStaticPressure = livePitotPressure = 0;
        liveStaticTemperature = livePitotTemperature = 0;
        pressureAltitudeFt = 0;
        busCommandPending = 0;
        compassCalActive = 0;
        slipValue = 0;
        indicatedAirspeedMph = 0;
        autoMagVar = 0;
        ahrsPresent = 1;
    }
    // An ASSERT inside a void helper returns only from the helper, so the test goes on after a
    // page that could not be found.
    static void open(const char* name) {
        const SetupPage* page = findSetupPage(name);
        ASSERT_NE(page, nullptr) << name;
        page->open();
    }
    static void frame() { pageFrame(); }
    // In these tests, key 1 leaves to the main screen, 2 is BACK, 3 cycles the multiplier, 4
    // copies, 6 pushes, 7 steps up and 8 steps down.
    static void press(uint8_t key) { pagePress(key); }
    // The page's row at a position, in edit mode, then the keys.
    static void edit(uint8_t position, const char* keys) { pageEditRow(position, keys); }
    // A push on the page's row at a position (an action row).
    static void push(uint8_t position) {
        // The frame comes before the push so that the page builds its rows for the new selection.
        selectedRow = position;
        frame();
        press(6);
    }
    // The labels of the shown rows, joined by '|', as the cases write them.
    static std::string labels() { return pageRowLabels(); }
    // A push on MENU of the EFIS layout's quick menu.
    static void pushMenu() {
        currentPage = mainScreenPage;
        // The quick menu's items depend on the layout, so the row holding the MENU entry is
        // searched for rather than fixed.
        openQuickMenu(0);
        uint8_t menuRow = 0;
        while (quickMenuItems[menuRow] != quickMenu) menuRow++;
        selectedRow = menuRow;
        // The key is placed in keyCode and the overlay is run directly, rather than through
        // pagePress.
        keyCode = 6;
        quickMenuOverlay();
    }
    // A message drawn on two rows compares as one string, so "ANGLE" and "ERROR" read as "ANGLE
    // ERROR".
    static std::string twoRows() {
        std::string both = row(0);
        both.push_back(' ');
        both.append(row(1));
        return both;
    }
    // "(none)" past the row count, so a missing row shows in the failure message instead of stale
    // text.
    static std::string row(uint8_t i) { return i < pageRowCount ? pageRows[i] : "(none)"; }
};

TEST_F(EfisSetup, RowsShownBySettings) {
    // Each case sets the settings before the page opens and draws, then compares the list of row
    // labels.
    struct Case {
        const char* page;
        void (*prepare)();
        const char* rows;
    } cases[] = {
        {"altitudeSetupPage", [] { unitSettings.altEncoderOutput = 0; },
         "ALTITUDE UNIT|PRESSURE UNIT|EFIS DENSITY ALTITUDE|ALTITUDE CALIBRATION FACTOR|SERIAL OUTPUT"},
        {"altitudeSetupPage", [] { unitSettings.altEncoderOutput = 2; },
         "ALTITUDE UNIT|PRESSURE UNIT|EFIS DENSITY ALTITUDE|ALTITUDE CALIBRATION FACTOR|SERIAL OUTPUT|SERIAL "
         "PROTOCOL|SERIAL RESOLUTION|TEST ALTITUDE ENCODER"},
        {"compassSetupPage", [] { unitSettings.compassDisplay = 0; }, "COMPASS DISPLAY|HEADING MODE"},
        {"compassSetupPage",
         [] {
             unitSettings.compassDisplay = 0;
             compassCalActive = 1;
         },
         "COMPASS DISPLAY|END IN-FLIGHT CALIBRATION|HEADING MODE"},
        {"compassSetupPage", [] { unitSettings.compassDisplay = 1; },
         "COMPASS DISPLAY|COMPASS TAPE|START IN-FLIGHT CALIBRATION|COMPASS FILTER|HEADING MODE"},
        {"compassSetupPage", [] { unitSettings.compassDisplay = 2; },
         "COMPASS DISPLAY|COMPASS TAPE|COMPASS FILTER|HEADING MODE"},
        {"compassSetupPage",
         [] {
             unitSettings.compassDisplay = 2;
             unitSettings.headingMode = 1;
             unitSettings.magVarMode = 1;
         },
         "COMPASS DISPLAY|COMPASS TAPE|COMPASS FILTER|HEADING MODE|MANUAL MAG VARIATION|MAG VARIATION"},
        {"compassSetupPage",
         [] {
             unitSettings.compassDisplay = 1;
             unitSettings.headingMode = 1;
             unitSettings.magVarMode = 0;
         },
         "COMPASS DISPLAY|COMPASS TAPE|START IN-FLIGHT CALIBRATION|COMPASS FILTER|HEADING MODE|MANUAL MAG "
         "VARIATION|MAG VARIATION|AUTO MAG VARIATION"},
        {"compassSetupPage",
         [] {
             unitSettings.compassDisplay = 2;
             unitSettings.headingMode = 1;
             compassCalActive = 1;
         },
         "COMPASS DISPLAY|COMPASS TAPE|END IN-FLIGHT CALIBRATION|COMPASS FILTER|HEADING MODE|MANUAL MAG "
         "VARIATION|MAG VARIATION|AUTO MAG VARIATION"},
        {"slipSetupPage", [] { unitSettings.slipBallDisplay = 0; }, "SLIP/SKID BALL DISPLAY"},
        {"slipSetupPage", [] { unitSettings.slipBallDisplay = 1; },
         "SLIP/SKID BALL DISPLAY|SLIP/SKID ZERO|SLIP/SKID SENSITIVITY"},
        {"gForceSetupPage", [] { unitSettings.gForceDisplay = 0; }, "G-FORCE DISPLAY"},
        {"gForceSetupPage", [] { unitSettings.gForceDisplay = 1; },
         "G-FORCE DISPLAY|POSITIVE ALARM|POSITIVE HIGH|POSITIVE CAUTION|NEGATIVE ALARM|NEGATIVE HIGH|NEGATIVE "
         "CAUTION|POSITIVE CYCLE|NEGATIVE CYCLE|SCALE"},
    };
    // SetUp again, so each case starts from the defaults rather than from the settings of the
    // previous case.
    for (const Case& c : cases) {
        SetUp();
        c.prepare();
        open(c.page);
        frame();
        EXPECT_EQ(labels(), c.rows) << c.page;
    }
    // With only the display row, the knob has nowhere to go.
    unitSettings.gForceDisplay = 0;
    open("gForceSetupPage");
    // One step up and one down on a one-row page leave the selection at 0, with no wrap.
    press(7);
    press(8);
    EXPECT_EQ(selectedRow, 0);
}

TEST_F(EfisSetup, EndRulesAtBothEnds) {
    // Each case names a page, a row position, a preparation, a multiplier, the keys, a getter and
    // the expected value. For example, "Vne below Vno takes the span": vne is 180, and one step
    // down makes 179, which is below Vno, so Vne takes 350; with vne at 345, a step of 10 goes
    // past 350, so Vne takes Vno's 180. The g values are in tenths, and the pressure points are in
    // hundredths of a millibar.
    const RowEditCase cases[] = {
        {"altitude calibration stops at the top", "altitudeSetupPage", 3, [] { calibration.altitudeOffset = 126; }, 1,
         "77", [] { return (int32_t)calibration.altitudeOffset; }, 126},
        {"altitude calibration stops at the bottom", "altitudeSetupPage", 3, [] { calibration.altitudeOffset = -125; },
         1, "888", [] { return (int32_t)calibration.altitudeOffset; }, -126},
        {"ASI SPAN 445 + 10 wraps to 10", "asiSetupPage", 3, [] { unitSettings.asiSpan = 445; }, 10, "7",
         [] { return (int32_t)unitSettings.asiSpan; }, 10},
        {"ASI SPAN 10 - 1 wraps to 450", "asiSetupPage", 3, [] { unitSettings.asiSpan = 10; }, 1, "8",
         [] { return (int32_t)unitSettings.asiSpan; }, 450},
        {"ASI IN VIEW 10 - 10 wraps to 100", "asiSetupPage", 4, [] { unitSettings.asiInView = 10; }, 10, "8",
         [] { return (int32_t)unitSettings.asiInView; }, 100},
        {"Vne = Vno + 1", "asiSetupPage", 5,
         [] { unitSettings.vne = unitSettings.vno = 180; }, 1, "7", [] { return (int32_t)unitSettings.vne; }, 181},
        {"Vne below Vno takes the span", "asiSetupPage", 5, [] { unitSettings.vne = unitSettings.vno = 180; }, 1, "8",
         [] { return (int32_t)unitSettings.vne; }, 350},
        {"Vne past the span takes Vno", "asiSetupPage", 5, [] { unitSettings.vne = 345; }, 10, "7",
         [] { return (int32_t)unitSettings.vne; }, 180},
        {"Vs0 20 - 10 is 10", "asiSetupPage", 9, [] { unitSettings.vs0 = 20; }, 10, "8",
         [] { return (int32_t)unitSettings.vs0; }, 10},
        {"Vs0 10 - 10 takes Vs1", "asiSetupPage", 9, [] { unitSettings.vs0 = 20; }, 10, "88",
         [] { return (int32_t)unitSettings.vs0; }, 30},
        {"Vs0 5 - 10 takes Vs1, not a wrapped 65531", "asiSetupPage", 9, [] { unitSettings.vs0 = 5; }, 10, "8",
         [] { return (int32_t)unitSettings.vs0; }, 30},
        {"Vfe past Vno takes Vs1", "asiSetupPage", 7, [] { unitSettings.vfe = 175; }, 10, "7",
         [] { return (int32_t)unitSettings.vfe; }, 30},
        {"Vx below 10 takes the span", "asiSetupPage", 10, [] { unitSettings.vx = 10; }, 1, "8",
         [] { return (int32_t)unitSettings.vx; }, 350},
        {"Vy past the span takes 10", "asiSetupPage", 11, [] { unitSettings.vy = 350; }, 1, "7",
         [] { return (int32_t)unitSettings.vy; }, 10},
        {"ASI calibration stops at 150", "asiSetupPage", 14, [] { calibration.asiCalFactor = 150; }, 10, "7",
         [] { return (int32_t)calibration.asiCalFactor; }, 150},
        {"ASI calibration stops at 50", "asiSetupPage", 14, [] { calibration.asiCalFactor = 50; }, 1, "8",
         [] { return (int32_t)calibration.asiCalFactor; }, 50},
        {"VSI calibration stops at 150", "vsiSetupPage", 2, [] { calibration.vsiCalFactor = 149; }, 1, "77",
         [] { return (int32_t)calibration.vsiCalFactor; }, 150},
        {"VSI calibration stops at 50", "vsiSetupPage", 2, [] { calibration.vsiCalFactor = 50; }, 1, "8",
         [] { return (int32_t)calibration.vsiCalFactor; }, 50},
        {"mag variation 180 + 1 is 0", "compassSetupPage", 5, [] { unitSettings.manualMagVar = 180; }, 1, "7",
         [] { return (int32_t)unitSettings.manualMagVar; }, 0},
        {"mag variation -180 - 1 is 0", "compassSetupPage", 5, [] { unitSettings.manualMagVar = -180; }, 1, "8",
         [] { return (int32_t)unitSettings.manualMagVar; }, 0},
        {"mag variation steps by 1 whatever the multiplier", "compassSetupPage", 5, [] {}, 1000, "88",
         [] { return (int32_t)unitSettings.manualMagVar; }, -2},
        {"positive high 100 + 0.1 wraps to 0", "gForceSetupPage", 2, [] { unitSettings.gPositiveHigh = 100; }, 1, "7",
         [] { return (int32_t)unitSettings.gPositiveHigh; }, 0},
        {"positive caution 0 - 1.0 wraps to 10.0", "gForceSetupPage", 3, [] { unitSettings.gPositiveCaution = 0; }, 10,
         "8", [] { return (int32_t)unitSettings.gPositiveCaution; }, 100},
        {"negative high -10.0 - 0.1 wraps to 0", "gForceSetupPage", 5, [] { unitSettings.gNegativeHigh = -100; }, 1,
         "8", [] { return (int32_t)unitSettings.gNegativeHigh; }, 0},
        {"negative caution 0 + 0.1 wraps to -10.0", "gForceSetupPage", 6, [] { unitSettings.gNegativeCaution = 0; }, 1,
         "7", [] { return (int32_t)unitSettings.gNegativeCaution; }, -100},
        {"negative cycle: + makes it more negative", "gForceSetupPage", 8, [] {}, 10, "7",
         [] { return (int32_t)unitSettings.gNegativeCycle; }, -60},
        {"negative cycle: - makes it less negative", "gForceSetupPage", 8, [] {}, 1, "8",
         [] { return (int32_t)unitSettings.gNegativeCycle; }, -49},
        {"negative cycle -10.0, + wraps to 0", "gForceSetupPage", 8, [] { unitSettings.gNegativeCycle = -100; }, 1,
         "7", [] { return (int32_t)unitSettings.gNegativeCycle; }, 0},
        {"negative cycle 0, - wraps to -10.0", "gForceSetupPage", 8, [] { unitSettings.gNegativeCycle = 0; }, 1, "8",
         [] { return (int32_t)unitSettings.gNegativeCycle; }, -100},
        {"static point 2000.00 + 0.01 wraps to 0", "calibrateSetupPage", 0,
         [] { calibration.staticLowReal = 200000; }, 1, "7", [] { return (int32_t)calibration.staticLowReal; }, 0},
        {"pitot point 0 - 100 mb wraps to 2000.00", "calibrateSetupPage", 7, [] { calibration.pitotHighCal = 0; },
         10000, "8", [] { return (int32_t)calibration.pitotHighCal; }, 200000},
        {"static point 1950.00 + 100 mb wraps to 0", "calibrateSetupPage", 3,
         [] { calibration.staticHighCal = 195000; }, 10000, "7", [] { return (int32_t)calibration.staticHighCal; }, 0},
    };
    for (const RowEditCase& c : cases) {
        SetUp();
        c.prepare();
        open(c.page);
        // The rows are built when the page draws, so heading mode 1, set after open, still puts
        // MANUAL MAG VARIATION at position 5.
        if (c.page == std::string("compassSetupPage")) unitSettings.headingMode = 1;
        stepMultiplier = c.multiplier;
        edit(c.position, c.keys);
        EXPECT_EQ(c.value(), c.expected) << c.what;
    }
}

TEST_F(EfisSetup, MultipliersPerPage) {
    struct Case {
        const char* page;
        uint8_t position;
        // Key 3 steps through a row's multipliers and wraps back to 1, for example 10, 100, 1000,
        // 10000, then 1 on the pressure points.
        const char* cycle;  // multipliers after each key 3, from 1
    } cases[] = {
        {"asiSetupPage", 3, "10 1 10"},            // ASI SPAN
        {"asiSetupPage", 11, "10 1 10"},           // Vy
        {"asiSetupPage", 1, "1 1 1"},              // ASI UNIT: no multiplier
        {"asiSetupPage", 14, "1 1 1"},             // ASI CALIBRATION: steps of 1
        {"gForceSetupPage", 2, "10 1 10"},         // tenths of g
        {"gForceSetupPage", 1, "1 1 1"},
        {"calibrateSetupPage", 0, "10 100 1000 10000 1 10"},
        {"calibrateSetupPage", 8, "1 1 1"},
        {"calibrateSetupPage", 9, "1 1 1"},
        {"altitudeSetupPage", 3, "1 1 1"},
    };
    for (const Case& c : cases) {
        SetUp();
        open(c.page);
        selectedRow = c.position;
        frame();
        std::string seen;
        // One press per value in the cycle: the spaces plus one, so "10 1 10" means three presses.
        size_t count = std::count(c.cycle, c.cycle + std::strlen(c.cycle), ' ') + 1;
        for (size_t i = 0; i < count; i++) {
            press(3);
            if (i) seen.push_back(' ');
            seen.append(std::to_string(stepMultiplier));
        }
        EXPECT_EQ(seen, c.cycle) << c.page << " row " << (int)c.position;
    }
    // A multiplier left over from another page is set back when a row of the page shows it.
    open("gForceSetupPage");
    stepMultiplier = 1000;
    selectedRow = 2;
    frame();
    EXPECT_EQ(stepMultiplier, 1);
}

TEST_F(EfisSetup, ValueTexts) {
    // Values are set before the page opens, and each case checks the full text of one row. A
    // literal split after "\xB0" keeps the next character, a hex digit such as E, 3 or 0, from
    // joining the hex escape. For example, -3.5 shows as 3 and 30 minutes W, 2.9999 rounds up to 3
    // and 0 minutes E, and NAN shows as 0.
    struct Case {
        const char* page;
        void (*prepare)();
        uint8_t position;
        const char* text;
    } cases[] = {
        {"compassSetupPage", [] { unitSettings.manualMagVar = -5; }, 5, "MANUAL MAG VARIATION: 5\xB0W"},
        {"compassSetupPage", [] { unitSettings.manualMagVar = 0; }, 5, "MANUAL MAG VARIATION: 0\xB0" "E"},
        {"compassSetupPage", [] { autoMagVar = -3.5f; }, 7, "AUTO MAG VARIATION: 3\xB0" "30W"},
        {"compassSetupPage", [] { autoMagVar = 2.9999f; }, 7, "AUTO MAG VARIATION: 3\xB0" "0E"},
        {"compassSetupPage", [] { autoMagVar = NAN; }, 7, "AUTO MAG VARIATION: 0\xB0" "0E"},
        {"horizonSetupPage", [] { pitchZero = 3; }, 6, "PITCH ZERO (+3\xB0)"},
        {"horizonSetupPage", [] { unitSettings.bankZero = -2; }, 7, "BANK ZERO (-2\xB0)"},
        {"altitudeSetupPage", [] {
             calibration.altitudeOffset = 5;
             pressureAltitudeFt = 1234;
         }, 3, "ALTITUDE CALIBRATION FACTOR: +5 1234ft"},
        {"asiSetupPage", [] { indicatedAirspeedMph = 123; }, 14, "ASI CALIBRATION FACTOR: 100% 123mph"},
        {"asiSetupPage", [] { unitSettings.speedUnit = 1; }, 5, "Vne (NEVER EXCEED SPEED): 220km/h"},
        {"asiSetupPage", [] { unitSettings.speedUnit = 9; }, 1, "ASI UNIT: ?"},
        {"asiSetupPage", [] { unitSettings.speedUnit = 9; }, 5, "Vne (NEVER EXCEED SPEED): 220mph"},
        {"vsiSetupPage", [] { unitSettings.vsiUnit = 1; }, 1, "VSI SCALE: 10m/s"},
        {"vsiSetupPage", [] {}, 1, "VSI SCALE: 2000ft/min"},
        {"vsiSetupPage", [] { unitSettings.vsiScale = 3; }, 1, "VSI SCALE: ?"},
        {"gForceSetupPage", [] { unitSettings.gNegativeCycle = -55; }, 8, "NEGATIVE CYCLE: -5.5"},
        {"calibrateSetupPage", [] { calibration.pitotLowCal = 101325; }, 5, "PITOT LOW CAL: 1013.25"},
    };
    for (const Case& c : cases) {
        SetUp();
        // Heading mode 1 brings the compass page's mag variation rows to positions 5 and 7.
        unitSettings.headingMode = 1;
        c.prepare();
        open(c.page);
        frame();
        EXPECT_EQ(row(c.position), c.text) << c.page;
    }
}

TEST_F(EfisSetup, PortOfEachFunctionAndItsRelease) {
    struct Case {
        uint8_t encoder, transponder, gps, nmea, ecuType, ecuPort;
        uint8_t port, owner;
        // The order matches the six settings above: encoder output, transponder type, GPS source,
        // NMEA output, ECU type and ECU port.
        uint8_t expected[6];  // the six settings after the release
    } cases[] = {
        // The encoder on COM1 frees COM1 of every other function, and nothing on COM2.
        {1, 1, 1, 1, 2, 0, 1, serialEncoder, {1, 0, 0, 0, 0, 0}},
        {1, 2, 2, 2, 2, 1, 1, serialEncoder, {1, 2, 2, 2, 2, 1}},
        {1, 3, 0, 0, 0, 0, 1, serialEncoder, {1, 0, 0, 0, 0, 0}},  // type 3 is a COM1 transponder
        {2, 3, 0, 0, 0, 0, 2, serialEncoder, {2, 3, 0, 0, 0, 0}},
        {2, 2, 2, 2, 2, 1, 2, serialEncoder, {2, 0, 0, 0, 0, 1}},
        {2, 0, 0, 0, 1, 1, 2, serialEncoder, {2, 0, 0, 0, 1, 1}},   // a ROTAX ECU holds no port
        {2, 0, 0, 0, 2, 0, 2, serialEncoder, {2, 0, 0, 0, 2, 0}},   // UL POWER on COM1
        // Every other function frees its port the same way.
        {1, 1, 1, 1, 0, 0, 1, serialTransponder, {0, 1, 0, 0, 0, 0}},
        {2, 2, 2, 2, 0, 0, 2, serialGps, {0, 0, 2, 0, 0, 0}},
        {1, 3, 1, 1, 0, 0, 1, serialNmea, {0, 0, 0, 1, 0, 0}},
        {2, 2, 2, 2, 2, 1, 2, serialEcu, {0, 0, 0, 0, 2, 1}},
        {1, 1, 1, 1, 2, 0, 1, serialEcu, {0, 0, 0, 0, 2, 0}},
        // No port, or a value that names none, frees nothing.
        {1, 1, 1, 1, 2, 0, 0, serialEncoder, {1, 1, 1, 1, 2, 0}},
        {1, 1, 1, 1, 2, 0, 7, serialEncoder, {1, 1, 1, 1, 2, 0}},
    };
    for (const Case& c : cases) {
        unitSettings.altEncoderOutput = c.encoder;
        unitSettings.transponderType = c.transponder;
        unitSettings.gpsSource = c.gps;
        unitSettings.nmeaOutput = c.nmea;
        unitSettings.ecuType = c.ecuType;
        unitSettings.ecuPort = c.ecuPort;
        // Frees the given port for the given owner; as the cases show, the owner keeps its own
        // setting and every other function that used the port is cleared.
        freeSerialPort(c.port, c.owner);
        const uint8_t got[6] = {unitSettings.altEncoderOutput, unitSettings.transponderType, unitSettings.gpsSource,
                                unitSettings.nmeaOutput, unitSettings.ecuType, unitSettings.ecuPort};
        EXPECT_EQ(std::vector<uint8_t>(got, got + 6), std::vector<uint8_t>(c.expected, c.expected + 6))
            << "port " << (int)c.port << " for " << (int)c.owner << " from " << (int)c.encoder << (int)c.transponder;
    }
    // Ports of stray values: none.
    unitSettings.transponderType = 4;
    unitSettings.gpsSource = 3;
    unitSettings.ecuType = 2;
    unitSettings.ecuPort = 5;
    EXPECT_EQ(serialPortOf(serialTransponder), 0);
    EXPECT_EQ(serialPortOf(serialGps), 0);
    EXPECT_EQ(serialPortOf(serialEcu), 0);
    // serialFunctionCount lies past the last function, so it has no port.
    EXPECT_EQ(serialPortOf(serialFunctionCount), 0);
}

TEST_F(EfisSetup, LeavingAltitudeSetupFreesTheEncodersPort) {
    for (uint8_t key : {1, 2}) {
        SetUp();
        unitSettings.altEncoderOutput = 1;
        // Transponder type 3 shares COM1 with the encoder; the GPS on 2 does not.
        unitSettings.transponderType = 3;
        unitSettings.gpsSource = 2;
        open("altitudeSetupPage");
        frame();
        // Editing alone frees nothing; the release comes only when the page is left.
        EXPECT_EQ(+unitSettings.transponderType, 3);  // nothing while editing
        press(key);
        EXPECT_EQ(+unitSettings.transponderType, 0) << "key " << (int)key;
        EXPECT_EQ(+unitSettings.gpsSource, 2);
    }
    // BACK lands on the EFIS setup menu's cell.
    EXPECT_EQ(currentPage, efisSetupMenuPage);
    EXPECT_EQ(selectedRow, 0);
    // EXIT from the encoder test leaves the page too.
    unitSettings.altEncoderOutput = 2;
    unitSettings.nmeaOutput = 2;
    open("encoderTestPage");
    press(1);
    EXPECT_EQ(+unitSettings.nmeaOutput, 0);
    EXPECT_EQ(currentPage, mainScreenPage);
}

TEST_F(EfisSetup, EncoderTest) {
    std::vector<int32_t> up, down;
    int32_t a = -1000;
    // The cycle climbs by 100, 200, 300, 200, 1000, 2000, 4000, 8000 and 16000 up to 30800, then
    // wraps to -1000; going down from -1000 wraps to 30800.
    for (int i = 0; i < 11; i++) up.push_back(a = nextEncoderTestAltitude(a, 1));
    a = -1000;
    for (int i = 0; i < 3; i++) down.push_back(a = nextEncoderTestAltitude(a, -1));
    EXPECT_EQ(up, (std::vector<int32_t>{-900, -700, -400, -200, 800, 2800, 6800, 14800, 30800, -1000, -900}));
    EXPECT_EQ(down, (std::vector<int32_t>{30800, 14800, 6800}));
    // An altitude off the cycle goes to the nearest one that way.
    EXPECT_EQ(nextEncoderTestAltitude(0, 1), 800);
    EXPECT_EQ(nextEncoderTestAltitude(0, -1), -200);
    // 40000 is past the top, so going up wraps to -1000; -5000 is below the bottom, so going down
    // wraps to 30800.
    EXPECT_EQ(nextEncoderTestAltitude(40000, 1), -1000);
    EXPECT_EQ(nextEncoderTestAltitude(-5000, -1), 30800);

    // From ALTITUDE SETUP row 7: the warning, a push, the test at -1000, the knob, BACK to row 7.
    unitSettings.altEncoderOutput = 1;
    open("altitudeSetupPage");
    push(7);
    EXPECT_EQ(currentPage, encoderWarningPage);
    // A stray value before the test opens, to show that the test always starts at -1000.
    encoderTestAltitude = 5;
    press(7);  // no choice on the warning
    EXPECT_EQ(currentPage, encoderWarningPage);
    press(6);
    EXPECT_EQ(currentPage, encoderTestPage);
    EXPECT_EQ(encoderTestAltitude, -1000);
    // Up twice and down once: -1000, -900, -700, then back to -900.
    press(7);
    press(7);
    press(8);
    EXPECT_EQ(encoderTestAltitude, -900);
    frame();
    EXPECT_EQ(row(0), "-900ft");
    press(2);
    EXPECT_EQ(currentPage, altitudeSetupPage);
    EXPECT_EQ(selectedRow, 7);
    // BACK from the warning returns the same way.
    open("encoderWarningPage");
    press(2);
    EXPECT_EQ(currentPage, altitudeSetupPage);
    EXPECT_EQ(selectedRow, 7);
}

TEST_F(EfisSetup, PitchAndBankZero) {
    struct Case {
        // As the cases show, a reading beyond ±10 gives ANGLE ERROR and leaves the zero unchanged.
        // Within range, a zero that is already set goes back to 0; otherwise the zero takes the
        // reading.
        uint8_t position;  // 6 pitch, 7 bank
        int16_t sensor, zeroBefore;
        bool angleError;
        int16_t zeroAfter;
    } cases[] = {
        {6, 4, 0, false, 4},   {6, 4, 3, false, 0},  {6, 10, 0, false, 10}, {6, -10, 0, false, -10},
        {6, 11, 0, true, 0},   {6, -11, 5, true, 5}, {7, 3, 0, false, 3},   {7, 9, 2, false, 0},
        {7, -12, 0, true, 0},  {7, 0, 0, false, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        if (c.position == 6) {
            sensorPitch = c.sensor;
            pitchZero = c.zeroBefore;
        } else {
            sensorBank = c.sensor;
            unitSettings.bankZero = c.zeroBefore;
        }
        open("horizonSetupPage");
        push(c.position);
        int16_t zero = c.position == 6 ? pitchZero : unitSettings.bankZero;
        EXPECT_EQ(zero, c.zeroAfter) << (int)c.position << " at " << c.sensor;
        // Either message returns to the horizon page, which is checked through returnPage.
        EXPECT_EQ(currentPage, c.angleError ? messageWordsPage : messagePage);
        EXPECT_EQ(returnPage, horizonSetupPage);
        if (c.angleError) {
            frame();
            EXPECT_EQ(twoRows(), "ANGLE ERROR");
        }
        press(5);  // any key goes back, the row still highlighted
        EXPECT_EQ(currentPage, horizonSetupPage);
        EXPECT_EQ(selectedRow, c.position);
    }
    // A second push with the sensor level returns the pitch zero to 0.
    SetUp();
    sensorPitch = 3;
    open("horizonSetupPage");
    // The first push takes 3, key 1 leaves the message, and the second push clears the zero.
    push(6);
    press(1);
    push(6);
    EXPECT_EQ(+pitchZero, 0);
}

TEST_F(EfisSetup, InFlightCompassCalibration) {
    // Start: the main screen with the calibration running.
    open("compassSetupPage");
    // Row 2 starts the calibration, and the page gives way to the main screen.
    push(2);
    EXPECT_EQ(compassCalActive, 1);
    EXPECT_EQ(currentPage, mainScreenPage);
    // MENU of the quick menu opens COMPASS SETUP on the row that ends it (2, or 1 with the display OFF).
    for (uint8_t display : {1, 2, 0}) {
        unitSettings.compassDisplay = display;
        pushMenu();
        EXPECT_EQ(currentPage, compassSetupPage);
        EXPECT_EQ(selectedRow, display == 0 ? 1 : 2);
        frame();
        EXPECT_EQ(row(selectedRow), "END IN-FLIGHT CALIBRATION");
    }
    // A pending bus command refuses both ways, keeping the calibration as it was.
    busCommandPending = 1;
    // The push on the END row is refused while a bus command is pending.
    press(6);
    EXPECT_EQ(currentPage, messageWordsPage);
    frame();
    EXPECT_EQ(twoRows(), "COMMUNICATION ERROR");
    EXPECT_EQ(compassCalActive, 1);
    // Any key leaves the message and returns to the compass page.
    press(6);
    EXPECT_EQ(currentPage, compassSetupPage);
    busCommandPending = 0;
    // End: DONE, back to the page; with the display OFF the row is gone again.
    press(6);
    EXPECT_EQ(compassCalActive, 0);
    EXPECT_EQ(currentPage, messagePage);
    press(6);
    frame();
    EXPECT_EQ(labels(), "COMPASS DISPLAY|HEADING MODE");
    // Starting is refused just the same while a command is pending.
    busCommandPending = 1;
    unitSettings.compassDisplay = 1;
    push(2);
    EXPECT_EQ(compassCalActive, 0);
    EXPECT_EQ(currentPage, messageWordsPage);
    // Without a calibration MENU opens the main menu.
    pushMenu();
    EXPECT_EQ(currentPage, mainMenuPage);
}

TEST_F(EfisSetup, GForceCalibrationSteps) {
    struct Case {
        const char* what;
        // 0 runs all the axes in turn; 1 is the 0g step and 2 to 4 are the X, Y and Z 1g steps. As
        // the cases show, a 1g step needs its axis above that axis's zero, and Z needs more than
        // 210.
        uint8_t listRow;  // 1..4 one step
        int16_t x, y, z;
        int16_t zeroX, zeroY, zeroZ;
        bool taken;
    } cases[] = {
        {"0g in position", 1, 3, -4, 250, 9, 9, 9, true},
        {"0g tilted", 1, 30, 0, 250, 9, 9, 9, false},
        {"0g upside down", 1, 0, 0, -250, 9, 9, 9, false},
        {"X 1g in position", 2, 250, 3, 4, 5, 0, 0, true},
        {"X 1g on its side", 2, 250, 30, 4, 5, 0, 0, false},
        {"X 1g not above its zero", 2, 250, 3, 4, 300, 0, 0, false},
        {"X 1g equal to its zero", 2, 230, 3, 4, 230, 0, 0, false},
        {"Y 1g in position", 3, -4, 240, 2, 0, 10, 0, true},
        {"Y 1g at 220 is not yet 1g", 3, 0, 220, 0, 0, 0, 0, false},
        {"Y 1g not above its zero", 3, 0, 240, 0, 0, 240, 0, false},
        {"Z 1g in position", 4, 1, 1, 215, 0, 0, 3, true},
        {"Z 1g below 210", 4, 1, 1, 210, 0, 0, 3, false},
        {"Z 1g not above its zero", 4, 1, 1, 215, 0, 0, 216, false},
    };
    for (const Case& c : cases) {
        SetUp();
        calibration.accelZeroX = c.zeroX;
        calibration.accelZeroY = c.zeroY;
        calibration.accelZeroZ = c.zeroZ;
        accelRawX = c.x, accelRawY = c.y, accelRawZ = c.z;
        open("gForceCalibrationPage");
        push(c.listRow);
        ASSERT_EQ(currentPage, gForceStepPage) << c.what;
        // A snapshot taken before drawing, so a change caused by the draw alone would also count.
        CalibrationRecord before = calibration;
        frame();
        EXPECT_NE(row(0).find(c.taken ? " IN POSITION" : "NOT IN POSITION"), std::string::npos) << c.what;
        press(6);
        // The whole record is compared, so any field a refused step touched would show.
        bool changed = std::memcmp(&before, &calibration, sizeof calibration) != 0;
        EXPECT_EQ(changed, c.taken) << c.what;
        // A step taken returns to its row of the list; one refused stays.
        EXPECT_EQ(currentPage, c.taken ? gForceCalibrationPage : gForceStepPage) << c.what;
        if (c.taken) {
            EXPECT_EQ(selectedRow, c.listRow) << c.what;
        }
    }
    // The values a step sets: float scales, never an integer division.
    SetUp();
    calibration.accelZeroX = 5;
    accelRawX = 250, accelRawY = 0, accelRawZ = 7;
    // Step 2 is X: the scale is 1/(250 - 5) = 1/245, and the same step takes the Z zero from the
    // raw 7.
    startGCalibration(2);
    press(6);
    EXPECT_EQ(+calibration.accelScaleX, 1.0f / 245.0f);
    EXPECT_EQ(+calibration.accelZeroZ, 7);

    // All axes: the steps in turn, then back to the list's first row.
    SetUp();
    open("gForceCalibrationPage");
    push(0);
    // After push(0) gCalStep holds 4, and gCalShownStep counts the steps 0 to 3.
    EXPECT_EQ(gCalStep, 4);
    const int16_t positions[4][3] = {{2, -2, 230}, {240, 0, -3}, {0, 250, 0}, {0, 0, 260}};
    for (uint8_t step = 0; step < 4; step++) {
        EXPECT_EQ(gCalShownStep, step);
        accelRawX = positions[step][0], accelRawY = positions[step][1], accelRawZ = positions[step][2];
        press(6);
    }
    EXPECT_EQ(currentPage, gForceCalibrationPage);
    EXPECT_EQ(selectedRow, 0);
    // The 0g step took the X and Y zeros, 2 and -2. X gives 1/(240 - 2) = 1/238 and a Z zero of
    // -3; Y gives 1/(250 + 2) = 1/252; Z gives 1/(260 + 3) = 1/263.
    EXPECT_EQ(+calibration.accelZeroX, 2);
    EXPECT_EQ(+calibration.accelZeroY, -2);
    EXPECT_EQ(+calibration.accelScaleX, 1.0f / 238.0f);
    EXPECT_EQ(+calibration.accelZeroZ, -3);
    EXPECT_EQ(+calibration.accelScaleY, 1.0f / 252.0f);
    EXPECT_EQ(+calibration.accelScaleZ, 1.0f / 263.0f);
    // BACK from a step page and from the list.
    startGCalibration(3);
    press(2);
    EXPECT_EQ(currentPage, gForceCalibrationPage);
    EXPECT_EQ(selectedRow, 3);
    press(2);
    EXPECT_EQ(currentPage, calibrateSetupPage);
    EXPECT_EQ(selectedRow, 8);
}

TEST_F(EfisSetup, CalibrateWarningCopyAndDate) {
    open("calibrateWarningPage");
    frame();
    EXPECT_EQ(row(3), "> BACK");
    // The warning's default push is BACK, to the main menu's CALIBRATE row 17; one step up, then a
    // push, enters the calibrate page.
    press(6);
    EXPECT_EQ(currentPage, mainMenuPage);
    EXPECT_EQ(selectedRow, 17);
    open("calibrateWarningPage");
    press(7);
    press(6);
    EXPECT_EQ(currentPage, calibrateSetupPage);
    EXPECT_EQ(selectedRow, 0);

    struct Case {
        // Key 4 copies the matching live pressure into the selected point. A negative reading
        // becomes 0, and one above 200000 becomes 200000.
        uint8_t position;
        int32_t live;
        int32_t* field;
        int32_t expected;
    } cases[] = {
        {2, 101325, &liveStaticPressure, 101325},
        {5, 99000, &livePitotPressure, 99000},
        {1, -40, &liveStaticPressure, 0},
        {6, 250000, &livePitotPressure, 200000},
    };
    for (const Case& c : cases) {
        applyCalibrationDefaults();
        // Both readings are 12345 except the case's own, so a copy from the wrong sensor shows.
        liveStaticPressure = livePitotPressure = 12345;
        *c.field = c.live;
        selectedRow = c.position;
        frame();
        press(4);
        int32_t points[8] = {calibration.staticLowReal, calibration.staticLowCal, calibration.staticHighReal,
                             calibration.staticHighCal, calibration.pitotLowReal, calibration.pitotLowCal,
                             calibration.pitotHighReal, calibration.pitotHighCal};
        EXPECT_EQ(points[c.position], c.expected) << (int)c.position;
        int32_t untouched = 0;
        // The defaults are 50000 for the low points (i % 4 < 2) and 100000 for the high ones, so
        // the seven others must still hold them.
        for (int32_t i = 0; i < 8; i++) untouched += points[i] == (i % 4 < 2 ? 50000 : 100000);
        EXPECT_EQ(untouched, 7) << (int)c.position;
    }
    applyCalibrationDefaults();
    selectedRow = 8;
    frame();
    press(4);  // COPY on the G-force row: nothing
    EXPECT_EQ(+calibration.staticLowReal, 50000);

    // The date: the cursor passes over the slashes.
    push(9);
    std::vector<int> cursors = {editCursor};
    while (editMode == 1) {
        press(6);
        if (editMode == 1) cursors.push_back(editCursor);
    }
    EXPECT_EQ(cursors, (std::vector<int>{0, 1, 3, 4, 6, 7, 8, 9}));
    edit(9, "667");  // the cursor on position 3, one up
    EXPECT_STREQ(calibration.calibrationDate, "01/11/2022");
}

TEST_F(EfisSetup, ZeroAsi) {
    // The zero is pitot minus static, held to the int16 range, and the row shows the difference in
    // hundredths of a millibar. For example, 200000 - 100000 shows as 1000.00 but is stored as
    // 32767. The last case's difference, -4294967295, shows in full, so it is not worked out in 32
    // bits.
    struct Case {
        int32_t pitot, statics;
        int16_t zero;
        const char* line;
    } cases[] = {
        {100050, 100000, 50, "ASI PRESSURE: 0.50mB"},
        {99000, 100000, -1000, "ASI PRESSURE: -10.00mB"},
        {200000, 100000, 32767, "ASI PRESSURE: 1000.00mB"},
        {-2147483647 - 1, 2147483647, -32768, "ASI PRESSURE: -42949672.95mB"},
    };
    for (const Case& c : cases) {
        SetUp();
        livePitotPressure = c.pitot;
        liveStaticPressure = c.statics;
        open("asiSetupPage");
        push(0);
        EXPECT_EQ(currentPage, zeroAsiPage);
        frame();
        EXPECT_EQ(row(4), c.line);
        // One step down selects YES, and the push confirms it.
        press(8);
        press(6);  // YES
        EXPECT_EQ(+calibration.asiZero, c.zero);
        EXPECT_EQ(currentPage, messagePage);
        // Key 1 leaves the message and returns to ASI SETUP on ZERO ASI.
        press(1);
        EXPECT_EQ(currentPage, asiSetupPage);
        EXPECT_EQ(selectedRow, 0);
    }
    // NO leaves the zero alone.
    calibration.asiZero = 7;
    open("zeroAsiPage");
    press(6);
    EXPECT_EQ(currentPage, asiSetupPage);
    EXPECT_EQ(+calibration.asiZero, 7);
}

TEST_F(EfisSetup, BackAndExitFromEveryPage) {
    // Where BACK lands for each page: the EFIS setup menu for altitude, ASI and VSI, and the main
    // menu's row for the others.
    struct Case {
        const char* page;
        PageHandler back;
        uint8_t row;
    } cases[] = {
        {"altitudeSetupPage", efisSetupMenuPage, 0}, {"asiSetupPage", efisSetupMenuPage, 1},
        {"vsiSetupPage", efisSetupMenuPage, 2},      {"compassSetupPage", mainMenuPage, 5},
        {"horizonSetupPage", mainMenuPage, 6},   {"slipSetupPage", mainMenuPage, 8},
        {"gForceSetupPage", mainMenuPage, 9},    {"displaySetupPage", mainMenuPage, 12},
        {"sensorInfoPage", mainMenuPage, 16},    {"calibrateSetupPage", mainMenuPage, 17},
    };
    for (const Case& c : cases) {
        SetUp();
        open(c.page);
        // A multiplier of 10 before BACK shows that leaving the page sets it back to 1.
        stepMultiplier = 10;
        press(2);
        EXPECT_EQ(currentPage, c.back) << c.page;
        EXPECT_EQ(selectedRow, c.row) << c.page;
        EXPECT_EQ(stepMultiplier, 1) << c.page;
        open(c.page);
        press(1);
        EXPECT_EQ(currentPage, mainScreenPage) << c.page;
    }
    // SENSOR INFO: the knob switches its two views.
    open("sensorInfoPage");
    frame();
    EXPECT_EQ(row(2), "RPM 1: 0");
    // Step down shows the thermocouple view (1); step up returns to view 0.
    press(8);
    frame();
    EXPECT_EQ(row(0), "TC CHANNEL 1: 0");
    EXPECT_EQ(sensorInfoView, 1);
    press(7);
    EXPECT_EQ(sensorInfoView, 0);
}

// Every page drawn and keyed with settings and calibration images of any bytes: nothing reads
// outside its tables (the sanitizer build checks), and every choice past its names shows "?".
TEST_F(EfisSetup, AnySettingsImageOnEveryPage) {
    // A fixed seed, so the three random images are the same on every run; image 0 is all 0xFF.
    uint32_t seed = 12345;
    auto nextByte = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (uint8_t)(seed >> 16);
    };
    for (int image = 0; image < 4; image++) {
        SetUp();
        uint8_t* settings = reinterpret_cast<uint8_t*>(&unitSettings);
        uint8_t* cal = reinterpret_cast<uint8_t*>(&calibration);
        for (size_t i = 0; i < sizeof unitSettings; i++) settings[i] = image == 0 ? 0xFF : nextByte();
        for (size_t i = 0; i < sizeof calibration; i++) cal[i] = image == 0 ? 0xFF : nextByte();
        // pitchZero lies outside both records, so it is filled separately.
        pitchZero = (int16_t)(nextByte() << 8 | nextByte());
        for (int32_t p = 0; p < setupPageCount(); p++) {
            const SetupPage* page = setupPageAt(p);
            for (uint8_t key = 1; key <= 8; key++) {
                // Positions 0, 3, 6, 9, 12 and 15, with past-the-end rows on short pages included.
                for (uint8_t position = 0; position < 16; position += 3) {
                    page->open();
                    selectedRow = position;
                    frame();
                    press(6);
                    press(key);
                    // The key is followed by a step the other way: 8 after key 7, and 7 after any
                    // other key.
                    press(key == 7 ? 8 : 7);
                    frame();
                }
            }
        }
    }
    // 0xFF in every choice shows "?", and the knob brings it to the first or last name.
    applySettingsDefaults();
    unitSettings.speedUnit = 0xFF;
    unitSettings.asiFilter = 0xFF;
    open("asiSetupPage");
    frame();
    EXPECT_EQ(row(1), "ASI UNIT: ?");
    EXPECT_EQ(row(2), "ASI FILTER: ?");
    edit(1, "7");
    // From "?", a step up goes to the first name (0) and a step down to the last, 2 for the ASI
    // filter.
    EXPECT_EQ(+unitSettings.speedUnit, 0);
    press(6);
    edit(2, "8");
    EXPECT_EQ(+unitSettings.asiFilter, 2);
}

// The pictures in docs/screens are what the pages draw now (EFIS_WRITE_SCREENS=1 draws them again).
TEST_F(EfisSetup, PicturesOfTheReadme) {
    // file names the picture in docs/screens, page the page to draw, and prepare the state before
    // drawing.
    struct Shot {
        const char* file;
        const char* page;
        void (*prepare)();
    } shots[] = {
        {"setup-altitude", "altitudeSetupPage", [] {
             unitSettings.altEncoderOutput = 1;
             calibration.altitudeOffset = 20;
             pressureAltitudeFt = 4500;
             selectedRow = 4;
         }},
        {"setup-asi", "asiSetupPage", [] {
             selectedRow = 12;
             indicatedAirspeedMph = 118;
         }},
        {"setup-compass-true", "compassSetupPage", [] {
             unitSettings.headingMode = 1;
             unitSettings.manualMagVar = -4;
             autoMagVar = 4.62f;
             selectedRow = 5;
         }},
        {"setup-g-force", "gForceSetupPage", [] {
             selectedRow = 3;
             stepMultiplier = 10;
         }},
        {"setup-sensor-info", "sensorInfoPage", [] {
             liveStaticPressure = 101325, liveStaticTemperature = 215;
             livePitotPressure = 101480, livePitotTemperature = 223;
             sensorInputs.rpm1Raw = 31000;
             sensorInputs.voltsRaw = 1558;
             sensorInputs.mapRaw = 2000;
             oatRaw = 1787;
             sensorInputs.analogRaw[0] = 1000, sensorInputs.analogRaw[1] = 446;
         }},
        {"setup-sensor-info-2", "sensorInfoPage", [] {
             sensorInfoView = 1;
             // Channels 1 to 6 read 650 + 7i, and the rest 120 + 3i.
             for (int i = 0; i < 12; i++) sensorInputs.tcRaw[i] = (int16_t)(i < 6 ? 650 + 7 * i : 120 + 3 * i);
             sensorInputs.cjcRaw = 21;
             accelRawX = 2, accelRawY = -3, accelRawZ = 256;
             accelGX = 0.01f, accelGY = -0.01f, accelGZ = 1.0f;
             gForce = 1.0f;
         }},
        {"setup-calibrate", "calibrateSetupPage", [] {
             liveStaticPressure = 101325, liveStaticTemperature = 215;
             livePitotPressure = 101480, livePitotTemperature = 223;
             selectedRow = 2;
             stepMultiplier = 100;
         }},
        {"setup-g-step", "gForceStepPage", [] {
             accelRawX = 3, accelRawY = -2, accelRawZ = 251;
             accelGX = 0.01f, accelGY = -0.01f, accelGZ = 0.98f;
         }},
    };
    for (const Shot& s : shots) {
        SetUp();
        open(s.page);
        // SetUp does not reset sensorInfoView, so each shot sets it back before prepare; prepare
        // runs after open, so its selection and multiplier are the ones that get drawn.
        sensorInfoView = 0;
        s.prepare();
        frame();
        expectScreen(s.file);
    }
}

}  // namespace
