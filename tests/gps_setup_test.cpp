// GPS SETUP: the rows each GPS source and NMEA output shows, every row's wrap at both ends, the
// port conflicts settled on EXIT and BACK, recalled values beyond the choices, the GPS port's
// rate following the page, BACK to main-menu cell 7, and the README's picture.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>

#include "fake_platform.h"
#include "host/host_state.h"
#include "nav/gps_setup_page.h"
#include "nav/nmea_link.h"
#include "page_driver.h"
#include "platform/state_registry.h"
#include "records/records.h"
#include "screen_file.h"
#include "ui/kit/page.h"
#include "ui/kit/setup_toolkit.h"
#include "ui/main_screen.h"

namespace {

// A platform that keeps the GPS port's rate.
struct PortPlatform : FakePlatform {
    int32_t baud = 0;
    void serialSetBaud(int32_t b) override { baud = b; }
};

class GpsSetup : public ::testing::Test {
  protected:
    PortPlatform port;
    void SetUp() override {
        registerAllState();
        buildTrigTables();
        applySettingsDefaults();
        installTopPages();
        keyCode = 0;
        openGpsSetup();
        frame();
    }
    static void frame() { pageFrame(); }
    static void press(uint8_t key) { pagePress(key); }
    // The value a row shows: the text after its label.
    static std::string value(uint8_t position) { return pageRowValue(position); }
    // Keys 7 or 8 in edit mode on the row at a position.
    static void turn(uint8_t position, uint8_t key) { pageTurnRow(position, key, stepMultiplier); }
};

TEST_F(GpsSetup, OpensFromItsNameAndLeavesToCellSeven) {
    EXPECT_STREQ(handlerName(currentPage), "gpsSetupPage");
    ASSERT_NE(findSetupPage("gpsSetupPage"), nullptr);
    findSetupPage("gpsSetupPage")->open();
    EXPECT_EQ(currentPage, gpsSetupPage);
    EXPECT_EQ(selectedRow, 0);
    press(2);
    EXPECT_EQ(currentPage, mainMenuHandler);
    EXPECT_EQ(selectedRow, gpsSetupMenuCell);
    openGpsSetup();
    press(1);
    EXPECT_EQ(currentPage, mainScreenHandler);
}

TEST_F(GpsSetup, RowsForEverySourceAndOutput) {
    const char* base = "POSITION FORMAT|EFIS CDI DISPLAY|CDI SCALE|GPS|";
    const struct {
        uint8_t gpsSource, nmeaOutput;
        const char* rows;  // after the first four
        const char* gps;   // the GPS row's value
    } cases[] = {
        {0, 0, "NMEA OUTPUT", "INTERNAL"},
        {0, 1, "NMEA OUTPUT|NMEA BAUD RATE", "INTERNAL"},
        {0, 2, "NMEA OUTPUT|NMEA BAUD RATE", "INTERNAL"},
        {1, 0, "GPS BAUD RATE", "EXTERNAL - RS232 COM1"},
        {1, 1, "GPS BAUD RATE", "EXTERNAL - RS232 COM1"},
        {2, 2, "GPS BAUD RATE", "EXTERNAL - RS232 COM2"},
        // Recalled values beyond the choices: a GPS of no port is internal, an output of none off.
        {9, 1, "NMEA OUTPUT|NMEA BAUD RATE", "?"},
        {0, 3, "NMEA OUTPUT", "INTERNAL"},
    };
    for (const auto& c : cases) {
        unitSettings.gpsSource = c.gpsSource;
        unitSettings.nmeaOutput = c.nmeaOutput;
        frame();
        SCOPED_TRACE(testing::Message() << (int)c.gpsSource << "/" << (int)c.nmeaOutput);
        EXPECT_EQ(pageRowLabels(), std::string(base) + c.rows);
        EXPECT_EQ(value(3), c.gps);
        // The scroll bar counts the rows shown: 5, or 6 with NMEA BAUD RATE.
        int32_t rows = pageRowCount, knob = 0;
        for (int32_t y = 45; y <= 245; y++) knob += frameBuffer[y * screenWidth + 466] == colourWhite;
        EXPECT_EQ(knob, 2000 / rows / 10 + 1);
    }
}

TEST_F(GpsSetup, EveryRowWrapsAndChangesOnlyItself) {
    const struct {
        uint8_t gpsSource, nmeaOutput, position;
        size_t offset;  // the field in unitSettings
        uint8_t from, key, to;
        const char* shown;
    } cases[] = {
        {0, 0, 0, offsetof(UnitSettings, positionFormat), 2, 7, 0, "d\xB0m.mmm"},
        {0, 0, 0, offsetof(UnitSettings, positionFormat), 0, 8, 2, "d.dddd\xB0"},
        {0, 0, 1, offsetof(UnitSettings, efisCdiDisplay), 1, 7, 0, "OFF"},
        {0, 0, 1, offsetof(UnitSettings, efisCdiDisplay), 0, 8, 1, "ON"},
        {0, 0, 2, offsetof(UnitSettings, cdiScale), 3, 7, 0, "1sm"},
        {0, 0, 2, offsetof(UnitSettings, cdiScale), 0, 8, 3, "10sm"},
        {0, 0, 3, offsetof(UnitSettings, gpsSource), 2, 7, 0, "INTERNAL"},
        {0, 0, 3, offsetof(UnitSettings, gpsSource), 0, 8, 2, "EXTERNAL - RS232 COM2"},
        {1, 0, 4, offsetof(UnitSettings, gpsBaudRate), 9, 7, 0, "1200"},
        {1, 0, 4, offsetof(UnitSettings, gpsBaudRate), 0, 8, 9, "115200"},
        {0, 0, 4, offsetof(UnitSettings, nmeaOutput), 2, 7, 0, "OFF"},
        {0, 0, 4, offsetof(UnitSettings, nmeaOutput), 0, 8, 2, "ON - RS232 COM2"},
        {0, 1, 5, offsetof(UnitSettings, nmeaBaudRate), 9, 7, 0, "1200"},
        {0, 2, 5, offsetof(UnitSettings, nmeaBaudRate), 0, 8, 9, "115200"},
        // A recalled value beyond the names shows "?": "+" gives the first name, "-" the last.
        {0, 0, 0, offsetof(UnitSettings, positionFormat), 200, 7, 0, "d\xB0m.mmm"},
        {0, 0, 0, offsetof(UnitSettings, positionFormat), 3, 8, 2, "d.dddd\xB0"},
        {1, 0, 4, offsetof(UnitSettings, gpsBaudRate), 10, 7, 0, "1200"},
        {0, 1, 5, offsetof(UnitSettings, nmeaBaudRate), 255, 8, 9, "115200"},
    };
    for (const auto& c : cases) {
        applySettingsDefaults();
        unitSettings.gpsSource = c.gpsSource;
        unitSettings.nmeaOutput = c.nmeaOutput;
        uint8_t* field = reinterpret_cast<uint8_t*>(&unitSettings) + c.offset;
        *field = c.from;
        UnitSettings before;
        std::memcpy(&before, &unitSettings, sizeof before);
        SCOPED_TRACE(testing::Message() << "row " << (int)c.position << " from " << (int)c.from << " key " << (int)c.key);
        if (c.from > 9) {
            frame();
            EXPECT_EQ(value(c.position), "?");
        }
        turn(c.position, c.key);
        EXPECT_EQ(*field, c.to);
        EXPECT_EQ(value(c.position), c.shown);
        *field = c.from;
        EXPECT_EQ(std::memcmp(&before, &unitSettings, sizeof before), 0) << "another setting changed";
    }
}

// Lowering GPS from INTERNAL gives EXTERNAL - RS232 COM2 and leaves the rate as it was.
TEST_F(GpsSetup, LoweringTheSourceKeepsTheRate) {
    unitSettings.gpsBaudRate = 6;
    turn(3, 8);
    EXPECT_EQ(+unitSettings.gpsSource, 2);
    EXPECT_EQ(+unitSettings.gpsBaudRate, 6);
    EXPECT_EQ(value(4), "28800");
}

TEST_F(GpsSetup, CdiScaleInTheDistanceUnit) {
    const char* units[3] = {"10sm", "10km", "10nm"};
    for (uint8_t unit = 0; unit < 5; unit++) {
        unitSettings.speedUnit = unit;
        frame();
        EXPECT_EQ(value(2), units[unit < 3 ? unit : 0]) << (int)unit;
    }
}

// A new GPS BAUD RATE goes to the port at once, connected or not.
TEST_F(GpsSetup, ThePortTakesTheRate) {
    unitSettings.gpsSource = 1;
    frame();
    for (auto [key, setting, baud] : {std::tuple{7, 4, 14400}, {7, 5, 19200}, {8, 4, 14400}}) {
        turn(4, (uint8_t)key);
        EXPECT_EQ(+unitSettings.gpsBaudRate, setting);
        EXPECT_EQ(port.baud, baud);
        EXPECT_EQ(gpsPortBaud, baud);
    }
    // Other rows leave the port alone.
    port.baud = 0;
    turn(0, 7);
    turn(3, 7);
    EXPECT_EQ(port.baud, 0);
}

// EXIT and BACK settle the two COM ports: the NMEA output's first, then the GPS's. Each case is
// the functions set before (NMEA output, GPS, encoder, transponder, ECU type, ECU port) and after;
// a UL POWER ECU is switched off by its type (NONE), its port setting stays.
TEST_F(GpsSetup, PortConflictsSettledOnLeaving) {
    struct Ports {
        uint8_t nmea, gps, encoder, transponder, ecuType, ecuPort;
        bool operator==(const Ports&) const = default;
    };
    const struct {
        const char* what;
        Ports before, after;
    } cases[] = {
        {"NMEA and GPS on COM1: the GPS becomes INTERNAL", {1, 1, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}},
        {"NMEA and GPS on COM2", {2, 2, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0}},
        {"NMEA on COM1 frees COM1", {1, 0, 1, 1, 2, 0}, {1, 0, 0, 0, 0, 0}},
        {"the second COM1 transponder", {1, 0, 0, 3, 0, 0}, {1, 0, 0, 0, 0, 0}},
        {"NMEA on COM1, GPS on COM2 frees COM2", {1, 2, 2, 2, 2, 1}, {1, 2, 0, 0, 0, 1}},
        {"NMEA on COM2 frees COM2", {2, 0, 2, 2, 2, 1}, {2, 0, 0, 0, 0, 1}},
        {"NMEA on COM2 leaves COM1", {2, 0, 1, 3, 2, 0}, {2, 0, 1, 3, 2, 0}},
        {"GPS on COM1 frees COM1", {0, 1, 1, 1, 2, 0}, {0, 1, 0, 0, 0, 0}},
        {"GPS on COM1, NMEA on COM2", {2, 1, 1, 2, 0, 0}, {2, 1, 0, 0, 0, 0}},
        {"GPS on COM2 frees COM2", {0, 2, 2, 2, 2, 1}, {0, 2, 0, 0, 0, 1}},
        {"an ECU other than UL POWER keeps its port", {0, 1, 0, 0, 1, 0}, {0, 1, 0, 0, 1, 0}},
        {"nothing on a port", {0, 0, 1, 2, 2, 0}, {0, 0, 1, 2, 2, 0}},
        {"recalled values that name no port", {7, 9, 1, 1, 2, 0}, {7, 9, 1, 1, 2, 0}},
        {"a recalled ECU port of neither", {1, 0, 0, 0, 2, 5}, {1, 0, 0, 0, 2, 5}},
    };
    for (uint8_t key : {1, 2}) {
        for (const auto& c : cases) {
            applySettingsDefaults();
            const Ports& b = c.before;
            unitSettings.nmeaOutput = b.nmea;
            unitSettings.gpsSource = b.gps;
            unitSettings.altEncoderOutput = b.encoder;
            unitSettings.transponderType = b.transponder;
            unitSettings.ecuType = b.ecuType;
            unitSettings.ecuPort = b.ecuPort;
            openGpsSetup();
            frame();
            press(key);
            Ports after = {unitSettings.nmeaOutput,      unitSettings.gpsSource, unitSettings.altEncoderOutput,
                           unitSettings.transponderType, unitSettings.ecuType,   unitSettings.ecuPort};
            EXPECT_TRUE(after == c.after) << c.what << " (key " << (int)key << ")";
            EXPECT_EQ(currentPage, key == 1 ? mainScreenHandler : mainMenuHandler) << c.what;
        }
    }
}

TEST_F(GpsSetup, PictureOfTheReadme) {
    unitSettings.positionFormat = 0;
    unitSettings.nmeaOutput = 2;
    unitSettings.nmeaBaudRate = 2;
    selectedRow = 5;
    frame();
    expectScreen("gps-setup");
}

}  // namespace
