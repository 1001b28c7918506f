// TRANSPONDER SETUP and its entry pages: the type cycle, the rows and moves of each type, the
// port release on leaving, the VFR squawk and ICAO entries with their octal digits, the call-sign
// ring, the dimensions' wrap and steps, and recalled settings out of range on every page.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "links/altitude_encoder.h"
#include "links/call_sign_page.h"
#include "links/code_entry.h"
#include "links/icao_id_page.h"
#include "links/transponder_setup_page.h"
#include "links/vfr_squawk_page.h"
#include "efis/encoder_test.h"
#include "gfx/palette.h"
#include "gfx/primitives.h"
#include "page_driver.h"
#include "screen_file.h"
#include "records/records.h"
#include "ui/kit/page.h"
#include "ui/main_menu.h"
#include "ui/main_screen.h"

namespace {

class Transponder : public ::testing::Test {
  protected:
    void SetUp() override {
        applySettingsDefaults();
        installTopPages();
        openTransponderSetup();
    }
    static void withType(uint8_t type) {
        unitSettings.transponderType = type;
        openTransponderSetup();
        pageFrame();
    }
};

TEST_F(Transponder, TypeCycleSkipsGarrecht) {
    struct Case {
        uint8_t from, key, to;
    } cases[] = {{0, 7, 1}, {1, 7, 2}, {2, 7, 0}, {3, 7, 0}, {9, 7, 0},
                 {0, 8, 2}, {2, 8, 1}, {1, 8, 0}, {3, 8, 2}, {9, 8, 2}};
    for (const Case& c : cases) {
        withType(c.from);
        pagePress(6);  // edit mode on the type row
        pagePress(c.key);
        EXPECT_EQ(+unitSettings.transponderType, c.to) << (int)c.from << " key " << (int)c.key;
    }
    withType(3);
    EXPECT_EQ(pageRow(0), "TRANSPONDER: GARRECHT - RS232 COM1");
    withType(9);  // a recalled type past the list: no name, and NONE's single row
    EXPECT_EQ(pageRow(0), "TRANSPONDER: ");
    EXPECT_EQ(pageRowCount, 1);
}

TEST_F(Transponder, RowsAndMovesOfEachType) {
    struct Case {
        uint8_t type, rows;
        uint8_t afterPlus, afterMinus;  // selectedRow after 7 from row 0, after 8 from row 0
    } cases[] = {{0, 1, 0, 0}, {1, 2, 1, 1}, {2, 2, 1, 1}, {3, 8, 1, 7}, {5, 1, 0, 0}};
    for (const Case& c : cases) {
        withType(c.type);
        EXPECT_EQ(pageRowCount, c.rows) << "type " << (int)c.type;
        pagePress(7);
        EXPECT_EQ(selectedRow, c.afterPlus) << "type " << (int)c.type;
        selectedRow = 0;
        pagePress(8);
        EXPECT_EQ(selectedRow, c.afterMinus) << "type " << (int)c.type;
    }
    withType(3);
    EXPECT_EQ(pageRowLabels(), "TRANSPONDER|ENTER VFR SQUAWK|ENTER AIRCRAFT CALL SIGN|ENTER ICAO ID|AIRCRAFT SPEED|"
                               "CATEGORY|LENGTH OF AIRCRAFT|WIDTH OF AIRCRAFT");
}

TEST_F(Transponder, LeavingGivesTheSandiasPortToThem) {
    // Encoder, GPS, NMEA output and a UL POWER ECU, each on COM1 or COM2, before and after.
    struct Case {
        uint8_t type, ecuPort;
        uint8_t encoder, gps, nmea, ecu;  // after
    } cases[] = {
        {1, 1, 0, 0, 2, 2},  // COM1: the encoder and the GPS go; NMEA output and ECU on COM2 stay
        {2, 1, 1, 1, 0, 0},  // COM2: NMEA output and the ECU on COM2 go
        {2, 0, 1, 1, 0, 2},  // the ECU on COM1 stays
        {3, 0, 1, 1, 2, 2},  // GARRECHT frees nothing
        {0, 0, 1, 1, 2, 2},
    };
    for (const Case& c : cases) {
        for (uint8_t key : {1, 2}) {
            unitSettings.altEncoderOutput = 1;
            unitSettings.gpsSource = 1;
            unitSettings.nmeaOutput = 2;
            unitSettings.ecuType = 2;
            unitSettings.ecuPort = c.ecuPort;
            withType(c.type);
            pagePress(key);
            EXPECT_EQ(+unitSettings.altEncoderOutput, c.encoder) << "type " << (int)c.type;
            EXPECT_EQ(+unitSettings.gpsSource, c.gps) << "type " << (int)c.type;
            EXPECT_EQ(+unitSettings.nmeaOutput, c.nmea) << "type " << (int)c.type;
            EXPECT_EQ(+unitSettings.ecuType, c.ecu) << "type " << (int)c.type << " ECU port " << (int)c.ecuPort;
            EXPECT_EQ(+unitSettings.transponderType, c.type);
            EXPECT_EQ(currentPage, key == 1 ? mainScreenPage : mainMenuPage);
        }
    }
    EXPECT_EQ(selectedRow, 14);  // BACK lands on the cell that opened the page
}

TEST_F(Transponder, VfrSquawkEntry) {
    unitSettings.transponderType = 1;
    unitSettings.vfrSquawk = 1200;
    withType(1);
    pagePress(7);
    pagePress(6);
    EXPECT_EQ(currentPage, vfrSquawkPage);
    EXPECT_EQ(selectedRow, 0);
    for (uint8_t k = 0; k < 4; k++) EXPECT_EQ(codeDigits[k], "1200"[k] - '0');
    pagePress(8);  // 1 -> 0
    pagePress(6);
    pagePress(8);  // 2 -> 1
    pagePress(6);
    pagePress(8);  // 0 -> 7
    pagePress(6);
    pagePress(7, 8);  // 0 round to 0
    pagePress(6);     // past the last: stored, back on row 1
    EXPECT_EQ(+unitSettings.vfrSquawk, 170);
    EXPECT_EQ(currentPage, transponderSetupPage);
    EXPECT_EQ(selectedRow, 1);
    // A recalled code with digits above 7, or more than four, splits to octal digits.
    unitSettings.vfrSquawk = 65535;
    openVfrSquawkEntry();
    pageFrame();
    EXPECT_EQ(pageRow(2), "CODE: 5535");
    unitSettings.vfrSquawk = 1898;
    openVfrSquawkEntry();
    pagePress(2);  // BACK stores what the page shows
    EXPECT_EQ(+unitSettings.vfrSquawk, 1777);
    openVfrSquawkEntry();
    selectedRow = 12;  // a highlight beyond the digits changes nothing
    pagePress(7);
    pagePress(1);
    EXPECT_EQ(+unitSettings.vfrSquawk, 1777);
    EXPECT_EQ(currentPage, mainScreenPage);
}

TEST_F(Transponder, IcaoIdEntryKeepsEightDigits) {
    unitSettings.transponderType = 3;
    unitSettings.icaoId = 0;
    openIcaoIdEntry();
    pagePress(6, 7);
    EXPECT_EQ(selectedRow, 7);
    pagePress(8);  // 0 -> 7 on the last digit
    pagePress(6);
    EXPECT_EQ(+unitSettings.icaoId, 7u);
    EXPECT_EQ(selectedRow, 3);
    EXPECT_EQ(currentPage, transponderSetupPage);
    openIcaoIdEntry();
    pageFrame();
    EXPECT_EQ(pageRow(2), "CODE: 00000007");
    unitSettings.icaoId = 4294967295u;  // a recalled value: its low eight digits, each at most 7
    openIcaoIdEntry();
    pageFrame();
    EXPECT_EQ(pageRow(2), "CODE: 74767275");
    pagePress(2);
    EXPECT_EQ(+unitSettings.icaoId, 74767275u);
    unitSettings.icaoId = 12345670;
    openIcaoIdEntry();
    pagePress(1);
    EXPECT_EQ(+unitSettings.icaoId, 12345670u);
}

TEST_F(Transponder, CallSignRing) {
    struct Case {
        char from;
        int32_t direction;
        char to;
    } cases[] = {{'Z', 1, ' '}, {' ', 1, '0'}, {'9', 1, 'A'}, {'A', -1, '9'}, {'0', -1, ' '},
                 {'a', 1, 'A'},  {'a', -1, '9'}, {0, 1, 'A'},   {'\xFF', -1, '9'}};
    for (const Case& c : cases) EXPECT_EQ(stepCallSignCharacter(c.from, c.direction), c.to) << (int)c.from;

    unitSettings.transponderType = 3;
    std::memcpy(unitSettings.aircraftCallSign, "ZA\0XXXXX\x7F", 9);  // no terminator where it belongs
    openCallSignEntry();
    pagePress(7);
    EXPECT_EQ(+unitSettings.aircraftCallSign[0], ' ');
    pagePress(6, 3);
    pagePress(8);  // a gap before the edited character becomes a space
    EXPECT_EQ(std::string(unitSettings.aircraftCallSign, 8), " A WXXXX");
    EXPECT_EQ(+unitSettings.aircraftCallSign[8], '\x7F');  // the terminator byte is never edited
    pageFrame();
    EXPECT_EQ(pageRow(2), "CALL SIGN:  A WXXXX");
    pagePress(6, 5);  // after the eighth: back to row 2
    EXPECT_EQ(currentPage, transponderSetupPage);
    EXPECT_EQ(selectedRow, 2);
    unitSettings.transponderType = 3;
    pageFrame();
    EXPECT_EQ(pageRow(2), "ENTER AIRCRAFT CALL SIGN");
}

TEST_F(Transponder, DimensionsWrapInSignedSteps) {
    withType(3);
    selectedRow = 6;
    pagePress(6);
    struct Step {
        uint8_t key;
        int times;
        uint16_t length;
    } steps[] = {{8, 1, 1000}, {7, 1, 0}, {7, 5, 5}};
    for (const Step& s : steps) {
        pagePress(s.key, s.times);
        EXPECT_EQ(+unitSettings.aircraftLength, s.length);
    }
    pagePress(3);  // X1.0
    EXPECT_EQ(stepMultiplier, 10);
    pagePress(8);  // 0.5 m - 1.0 m
    EXPECT_EQ(+unitSettings.aircraftLength, 1000);
    pageFrame();
    EXPECT_EQ(pageRow(6), "LENGTH OF AIRCRAFT: 100.0m");
    pagePress(3);
    pagePress(3);
    EXPECT_EQ(stepMultiplier, 1);
    // Speed class and category out of their lists (a recalled image) show no name and come in at the ends.
    unitSettings.aircraftSpeedCategory = 40;
    unitSettings.aircraftCategory = 40;
    pagePress(6);
    pageFrame();
    EXPECT_EQ(pageRow(4), "AIRCRAFT SPEED: ");
    EXPECT_EQ(pageRow(5), "CATEGORY: ");
    selectedRow = 4;
    pagePress(6);
    pagePress(7);
    EXPECT_EQ(+unitSettings.aircraftSpeedCategory, 0);
    pagePress(6);
    selectedRow = 5;
    pagePress(6);
    pagePress(8);
    EXPECT_EQ(+unitSettings.aircraftCategory, 21);
    pageFrame();
    EXPECT_EQ(pageRow(5), "CATEGORY: LINE OBSTACLE");
}

// The pictures in docs/screens are what the pages draw now (EFIS_WRITE_SCREENS=1 draws them again).
TEST_F(Transponder, PicturesOfTheReadme) {
    struct Shot {
        const char* file;
        void (*prepare)();
    } shots[] = {
        {"transponder-setup", [] {
             unitSettings.transponderType = 3;
             unitSettings.aircraftSpeedCategory = 2;
             unitSettings.aircraftCategory = 1;
             unitSettings.aircraftLength = 66;
             unitSettings.aircraftWidth = 101;
             openTransponderSetup();
             selectedRow = 6;
             stepMultiplier = 10;
         }},
        {"transponder-vfr-squawk", [] {
             unitSettings.vfrSquawk = 7000;
             openVfrSquawkEntry();
             selectedRow = 1;
         }},
        {"transponder-icao-id", [] {
             unitSettings.icaoId = 40061527;
             openIcaoIdEntry();
             selectedRow = 3;
         }},
        {"transponder-call-sign", [] {
             std::memcpy(unitSettings.aircraftCallSign, "G ABCD\0\0", 9);
             openCallSignEntry();
             selectedRow = 2;
         }},
        {"encoder-test", [] {
             startEncoderTest();
             encoderTestAltitude = 2800;
         }},
    };
    buildTrigTables();
    for (const Shot& s : shots) {
        SetUp();
        s.prepare();
        pageFrame();
        expectScreen(s.file);
    }
}

}  // namespace
