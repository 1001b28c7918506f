// The engine page, the engine strip and the ECU pages: where the small gauges go for each dial
// row and count, the OAT moved up, the NTC probes taking the AUX inputs, the strip bars taking
// turns with the slow blink, the headers by ECU type, the fault list's pages and the status
// lines, the crosses while the engine data are missing, and any recalled settings image drawing
// within the screen.
#include <cstring>
#include <random>
#include <string>

#include "ems/ecu_faults_page.h"
#include "ems/ecu_status_page.h"
#include "ems/status_lamps.h"
#include "engine_screens_fixture.h"

namespace {

using EnginePages = EngineScreens;

// Each labelled gauge's label stands at (x, y - height - 12).
struct Label {
    const char* text;
    int16_t x, y;
};

TEST_F(EnginePages, SmallGaugesFillTheGridOfTheirDialRowAndCount) {
    struct Case {
        uint8_t m, k;
        Label first, last;
    } cases[] = {
        {0, 1, {"BAT", 165, 71}, {"BAT", 165, 71}},   {0, 2, {"BAT", 80, 71}, {"OAT", 280, 71}},
        {0, 3, {"BAT", 15, 71}, {"OILT", 330, 71}},   {0, 4, {"BAT", 80, 43}, {"OILP", 280, 95}},
        {0, 5, {"BAT", 15, 43}, {"AUX", 330, 43}},    {0, 6, {"BAT", 15, 43}, {"GEN", 330, 95}},
        {1, 1, {"BAT", 230, 71}, {"BAT", 230, 71}},   {1, 2, {"BAT", 165, 71}, {"OAT", 325, 71}},
        {1, 3, {"BAT", 165, 43}, {"OILT", 325, 43}},  {1, 4, {"BAT", 165, 43}, {"OILP", 325, 95}},
        {1, 5, {"BAT", 165, 34}, {"AUX", 325, 73}},   {1, 6, {"BAT", 165, 34}, {"GEN", 325, 111}},
        {2, 1, {"BAT", 300, 71}, {"BAT", 300, 71}},   {2, 2, {"BAT", 300, 43}, {"OAT", 300, 95}},
        {2, 3, {"BAT", 258, 45}, {"OILT", 378, 45}},  {2, 4, {"BAT", 258, 45}, {"OILP", 378, 97}},
        {2, 5, {"BAT", 258, 34}, {"AUX", 378, 73}},   {2, 6, {"BAT", 258, 34}, {"GEN", 378, 111}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("m " + std::to_string(c.m) + " k " + std::to_string(c.k));
        // The dial row: 2 with MAP and RPM 1, 1 with RPM 1 alone, 0 with neither.
        unitSettings.mapDisplay = c.m == 2;
        unitSettings.rpm1DisplayMode = c.m == 0 ? 2 : 0;
        // Volts, then the OAT, then the inputs in slot order.
        unitSettings.oatDisplay = c.k >= 2;
        uint8_t inputs = c.k >= 2 ? (uint8_t)(c.k - 2) : 0;
        unitSettings.oilTempInputMode = inputs >= 1 ? 2 : 0;
        unitSettings.oilPressInputMode = inputs >= 2 ? 1 : 0;
        unitSettings.aux1InputMode = inputs >= 3 ? 2 : 0;
        unitSettings.aux2InputMode = inputs >= 4 ? 4 : 0;
        drawEngineMonitorPage();
        EXPECT_TRUE(textAt(c.first.x, c.first.y, c.first.text, 8, alignLeft, colourLightGrey));
        EXPECT_TRUE(textAt(c.last.x, c.last.y, c.last.text, 8, alignLeft, colourLightGrey));
    }
}

TEST_F(EnginePages, OatMovesUpWithCurrentAndFourChannels) {
    unitSettings.currentDisplay = 1;
    drawEngineMonitorPage();
    // Volts, current and the four channels in the 2 x 3 grid; the OAT in the header's box.
    EXPECT_TRUE(textAt(258, 34, "BAT", 8, alignLeft, colourLightGrey));
    EXPECT_TRUE(textAt(258, 73, "AMPS", 8, alignLeft, colourLightGrey));
    EXPECT_TRUE(textAt(378, 111, "GEN", 8, alignLeft, colourLightGrey));
    EXPECT_TRUE(textAt(446, 0, "OAT (\xB0" "C)", 8, alignCentre, colourLightGrey));
    EXPECT_TRUE(textAt(446, 15, "15", 9, alignCentre, colourWhite));
    EXPECT_TRUE(textAt(71, 0, "Z:", 8, alignLeft, colourLightGrey));
    // The ROTAX header puts it after the throttle.
    unitSettings.ecuType = 1;
    drawEngineMonitorPage();
    EXPECT_TRUE(textAt(370, 15, "OAT:", 8, alignLeft, colourLightGrey));
    EXPECT_TRUE(textAt(415, 15, "15", 9, alignLeft, colourWhite));
}

// With NTC CHT probes the AUX inputs carry them: AUX 1 never counts, AUX 2 with one CHT only.
TEST_F(EnginePages, NtcProbesTakeTheAuxInputs) {
    unitSettings.chtProbe = 3;
    drawEngineMonitorPage();
    // Volts, OAT, OILT, OILP: the four-gauge grid of mode 2.
    EXPECT_TRUE(textAt(378, 97, "OILP", 8, alignLeft, colourLightGrey));
    EXPECT_FALSE(textAt(378, 73, "AUX", 8, alignLeft, colourLightGrey));
    unitSettings.chtChannels = 1;
    fillScreen(colourBlack);
    drawEngineMonitorPage();
    EXPECT_TRUE(textAt(378, 73, "GEN", 8, alignLeft, colourLightGrey));
}

TEST_F(EnginePages, StripBarsTakeTurnsWithTheSlowBlink) {
    displayPage = 1;
    struct Case {
        uint8_t inputs;
        uint8_t blink;
        Label shown[2];
    } cases[] = {
        {4, 0, {{"OILT", 359, 64}, {"OILP", 359, 94}}},
        {4, 1, {{"AUX ", 359, 64}, {"GEN ", 359, 94}}},  // the labels as set, spaces and all
        {3, 0, {{"OILT", 359, 64}, {"OILP", 359, 94}}},
        {3, 1, {{"AUX ", 359, 79}, {nullptr, 0, 0}}},
        {2, 1, {{"OILT", 359, 64}, {"OILP", 359, 94}}},
        {1, 0, {{"OILT", 359, 79}, {nullptr, 0, 0}}},
        {0, 0, {{"BAT ", 362, 63}, {"OAT", 359, 94}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.inputs) + " inputs, blink " + std::to_string(c.blink));
        unitSettings.oilTempInputMode = c.inputs >= 1 ? 2 : 0;
        unitSettings.oilPressInputMode = c.inputs >= 2 ? 1 : 0;
        unitSettings.aux1InputMode = c.inputs >= 3 ? 2 : 0;
        unitSettings.aux2InputMode = c.inputs >= 4 ? 4 : 0;
        slowBlink = c.blink;
        fillScreen(colourBlack);
        drawEngineStrip();
        for (const Label& l : c.shown) {
            if (l.text) {
                EXPECT_TRUE(textAt(l.x, l.y, l.text, 8, alignCentre, colourLightGrey)) << l.text;
            }
        }
        // One bar alone stands on row 81; the second bar's rows stay empty.
        if (!c.shown[1].text) {
            EXPECT_EQ(countNot(340, 99, 479, 112, colourBlack), 0);
        }
    }
}

TEST_F(EnginePages, HeadersByEcuType) {
    flightTimeSeconds = 5400 + 7 * 60;
    timerSeconds = 754;
    hobbsHours = 123;
    hobbsHundredths = 45;
    maintenanceHours = 20;
    struct Case {
        uint8_t ecuType, hobbsFormat;
        Label texts[3];
    } cases[] = {
        {0, 0, {{"FLIGHT", 27, 0}, {"ZULU", 112, 0}, {"123.4", 368, 15}}},
        {0, 1, {{"TIMER", 283, 0}, {"0:12:34", 283, 15}, {"123:27", 368, 15}}},  // 45 hundredths of an hour are 27 minutes
        {1, 0, {{"FT:", 0, 0}, {"1:37", 40, 0}, {"THROT:", 370, 0}}},
        {2, 0, {{"HOBBS:", 200, 0}, {"123.4", 260, 0}, {"ECU COMMS ERROR", 398, 8}}},
    };
    ecuLinkAlive = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE("ECU type " + std::to_string(c.ecuType));
        unitSettings.ecuType = c.ecuType;
        unitSettings.hobbsHourFormat = c.hobbsFormat;
        drawEngineMonitorPage();
        for (const Label& l : c.texts) {
            bool centred = c.ecuType == 0 || l.x == 398;
            bool white = l.text[0] >= '0' && l.text[0] <= '9';
            EXPECT_TRUE(textAt(l.x, l.y, l.text, 8, centred ? alignCentre : alignLeft, white || l.x == 398 ? colourWhite
                                                                                       : l.x == 370 ? colourGrey
                                                                                                    : colourLightGrey))
                << l.text;
        }
    }
    // The throttle is crossed out while the ECU link is silent; UL POWER with valid data shows
    // its throttle and the status lamps, red while nothing sets them.
    unitSettings.ecuType = 1;
    ecuLinkAlive = 0;
    drawEngineMonitorPage();
    EXPECT_GT(countColour(370, 3, 450, 12, colourRed), 20);
    unitSettings.ecuType = 2;
    ulPowerDataValid = 1;
    ulPowerThrottle = 72;
    drawEngineMonitorPage();
    EXPECT_TRUE(textAt(380, 0, "72", 8, alignLeft, colourWhite));
    EXPECT_GT(countColour(455, 2, 465, 25, colourRed), 60);
    statusLampState = 12;
    drawStatusLamps();
    EXPECT_GT(countColour(455, 2, 465, 25, colourGreen), 60);
}

TEST_F(EnginePages, CrossedOutWithoutEngineData) {
    telmConnected = 0;
    drawEngineMonitorPage();
    EXPECT_EQ(pixelAt(1, 151), colourRed);     // thermocouples
    EXPECT_EQ(pixelAt(1, 36), colourRed);      // MAP dial
    EXPECT_EQ(pixelAt(131, 36), colourRed);    // RPM dial
    EXPECT_EQ(pixelAt(291, 153), colourRed);   // fuel flow
    fillScreen(colourBlack);
    displayPage = 4;
    drawEngineStrip();
    EXPECT_EQ(pixelAt(371, 26), colourRed);
    EXPECT_EQ(pixelAt(449, 245), colourRed);
    // UL POWER: the source is its link's data.
    telmConnected = 1;
    unitSettings.ecuType = 2;
    ulPowerDataValid = 1;
    fillScreen(colourBlack);
    drawEngineStrip();
    EXPECT_NE(pixelAt(449, 245), colourRed);
}

TEST_F(EnginePages, FaultListPages) {
    unitSettings.ecuType = 1;
    ecuLinkAlive = 1;
    // Seventeen faults: lane A word 1 bits 6, 8, 12, 13, 16, 23; lane B word 1 bits 16, 17; lane
    // A word 2 bits 3, 7, 14, 18, 19, 22, 26; lane B word 2 bits 3, 15.
    const uint32_t words[4] = {8466752, 196608, 72106120, 32776};
    std::memcpy(ecuRelayData.faultWords, words, sizeof words);
    displayPage = 7;
    drawEcuFaultsPage();
    EXPECT_EQ(faultListCount, 2);
    EXPECT_TRUE(textAt(50, 26, "A: ENGINE AMBIENT TEMPERATURE", 8, alignLeft, colourWhite));
    EXPECT_TRUE(textAt(50, 26 + 15 * 6, "B: OIL TEMPERATURE", 8, alignLeft, colourWhite));
    EXPECT_TRUE(textAt(50, 236, "A: INJECTOR CYLINDER 1", 8, alignLeft, colourWhite));
    // Page 1: faults 16 and 17 at rows 26 and 41, and the scroll bar's knob in its lower half.
    faultListIndex = 1;
    fillScreen(colourBlack);
    drawEcuFaultsPage();
    EXPECT_TRUE(textAt(50, 26, "B: RESET OCCURRED", 8, alignLeft, colourWhite));
    EXPECT_TRUE(textAt(50, 41, "B: INTERLANE COMMUNICATION FAILURE", 8, alignLeft, colourWhite));
    EXPECT_EQ(countNot(50, 56, 400, 250, colourBlack), 0);
    EXPECT_GT(countColour(465, 150, 475, 240, colourWhite), 50);
    // A page left beyond the list (the knob, a script) comes back onto it before listing.
    faultListIndex = 5;
    fillScreen(colourBlack);
    drawEcuFaultsPage();
    EXPECT_EQ(faultListIndex, 1);
    EXPECT_TRUE(textAt(50, 26, "B: RESET OCCURRED", 8, alignLeft, colourWhite));
    // Every bit set: 128 faults on nine pages, the last with eight.
    for (uint32_t& w : ecuRelayData.faultWords) w = 0xFFFFFFFF;
    faultListIndex = 8;
    drawEcuFaultsPage();
    EXPECT_EQ(faultListCount, 9);
    EXPECT_TRUE(textAt(50, 26 + 15 * 7, "B: INTERNAL FLASH", 8, alignLeft, colourWhite));
    // No faults.
    for (uint32_t& w : ecuRelayData.faultWords) w = 0;
    fillScreen(colourBlack);
    drawEcuFaultsPage();
    EXPECT_EQ(faultListCount, 1);
    EXPECT_EQ(faultListIndex, 0);
    EXPECT_TRUE(textAt(240, 100, "NO FAULTS", 16, alignCentre, colourWhite));
    // The names: reserved bits and the tables of each word.
    EXPECT_STREQ(ecuFaultName(0, 0), "RESERVED");
    EXPECT_STREQ(ecuFaultName(1, 15), "SENSOR DRIVE VOLTAGE 1");
    EXPECT_STREQ(ecuFaultName(3, 31), "INTERNAL FLASH");
}

TEST_F(EnginePages, StatusLinesFromTheStatusWord) {
    unitSettings.ecuType = 1;
    ecuLinkAlive = 1;
    struct Case {
        uint32_t word;
        const char *generator, *lamp, *speed;  // lamp and speed lines may be absent
    } cases[] = {
        {0x00000000, "LANE IS NOT IN CONTROL OF GENERATOR", "WARNING LAMP OFF", nullptr},
        {0x00400015, "LANE IS IN CONTROL OF GENERATOR", "WARNING LAMP FLASHING", "ENGINE SPEED STATUS: FULL SYNC"},
        {0x00100020, "LANE IS NOT IN CONTROL OF GENERATOR", "WARNING LAMP ON", "ENGINE SPEED STATUS: STALL"},
        {0x00F00030, "LANE IS NOT IN CONTROL OF GENERATOR", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.word));
        ecuRelayData.statusWord = c.word;
        fillScreen(colourBlack);
        drawEcuStatusPage();
        EXPECT_TRUE(textAt(50, 125, c.generator, 8, alignLeft, colourWhite));
        if (c.lamp) EXPECT_TRUE(textAt(50, 170, c.lamp, 8, alignLeft, colourWhite));
        else EXPECT_EQ(countNot(50, 170, 299, 182, colourBlack), 0);
        if (c.speed) EXPECT_TRUE(textAt(50, 185, c.speed, 8, alignLeft, colourWhite));
        else EXPECT_EQ(countNot(50, 185, 299, 197, colourBlack), 0);
    }
    // Lane data: relayed flags, or the lanes themselves when connected DIRECT.
    ecuRelayData.laneFlags = 2;
    drawEcuStatusPage();
    EXPECT_TRUE(textAt(50, 40, "LANE A DATA: NO", 8, alignLeft, colourWhite));
    EXPECT_TRUE(textAt(50, 55, "LANE B DATA: YES", 8, alignLeft, colourWhite));
    unitSettings.ecuConnect = 1;
    laneAValid = 1;
    ecuLaneA.engineHours = 1e30f;  // as a link might deliver it: cut, never overrun
    drawEcuStatusPage();
    EXPECT_TRUE(textAt(50, 40, "LANE A DATA: YES", 8, alignLeft, colourWhite));
    ecuLinkAlive = 0;
    drawEcuStatusPage();
    EXPECT_EQ(pixelAt(51, 46), colourRed);
}

// A recalled settings image can hold anything, and the engine values any reading: every engine
// screen still draws within the screen (the sanitizers watch every write) and returns.
TEST_F(EnginePages, AnySettingsImageDrawsClean) {
    std::mt19937 random(15);
    auto fill = [&random](void* p, size_t n) {
        auto* b = static_cast<uint8_t*>(p);
        for (size_t i = 0; i < n; i++) b[i] = (uint8_t)random();
    };
    const uint8_t patterns[4] = {0x00, 0xFF, 0x80, 0x7F};
    for (int round = 0; round < 60; round++) {
        if (round < 4) std::memset(&unitSettings, patterns[round], sizeof unitSettings);
        else fill(&unitSettings, sizeof unitSettings);
        fill(tcTemperature, sizeof tcTemperature);
        fill(minMax.maxTc, sizeof minMax.maxTc);
        fill(leanDelta, sizeof leanDelta);
        fill(leanPeakOrder, sizeof leanPeakOrder);
        fill(&ecuRelayData, sizeof ecuRelayData);
        fill(&ecuLaneA, sizeof ecuLaneA);
        // Engine speeds as their processing bounds them (99999 RPM, its percentage of any full scale).
        rpm1 = (int32_t)(random() % 100000);
        rpm2 = (int32_t)(random() % 100000);
        rpm1Percent = (int32_t)(random() % 10000000);
        fill(&map, sizeof map);
        fill(&volts, sizeof volts);
        fill(&fuelFlow1, sizeof fuelFlow1);
        fill(&fuelFlow2, sizeof fuelFlow2);
        fill(&fuelLevel1, sizeof fuelLevel1);
        fill(&magCheckRpm1, sizeof magCheckRpm1);
        uint8_t flags[8];
        fill(flags, sizeof flags);
        leanMode = flags[0] & 1;
        cruiseMode = flags[1] & 1;
        magCheckCountdown = flags[2] & 1;
        egtScanIndex = flags[3];
        chtScanIndex = flags[4];
        scanPhase = flags[5];
        faultListIndex = flags[6];
        fuelArrangement = flags[7] % 20;
        for (uint8_t page : {1, 4, 5, 6, 7}) {
            SCOPED_TRACE("round " + std::to_string(round) + " layout " + std::to_string(page));
            displayPage = page;
            fillScreen(colourBlack);
            switch (page) {
            case 5: drawEngineMonitorPage(); break;
            case 6: drawEcuStatusPage(); break;
            case 7: drawEcuFaultsPage(); break;
            default:
                drawEngineStrip();
                ASSERT_EQ(outside(340, 0, 479, 271, colourBlack), 0);
                break;
            }
        }
        ASSERT_LT(faultListIndex, 10);
    }
}

}  // namespace
