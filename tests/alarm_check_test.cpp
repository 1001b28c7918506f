// The alarm check: the order alarms come in, their messages with the low or high word, the key
// that acknowledges one on the main screen and on other pages, the G alarm that a key clears,
// the lamp, the box over the layouts, and the insert-card notice.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "airdata/airdata.h"
#include "engine_screens_fixture.h"
#include "ems/alarm_check.h"
#include "fake_platform.h"
#include "gfx/text.h"
#include "host/keys.h"
#include "host/unit.h"
#include "nav/leg_progress.h"
#include "platform/host_flags.h"
#include "screen_file.h"
#include "ui/kit/page.h"
#include "ui/main_screen.h"

namespace {

// Every alarm bit, most important first.
const uint32_t alarmOrderExpected[] = {
    0x80000,   // airspeed
    0x40,      // fuel level 1
    0x80,      // fuel level 2
    0x1,       // RPM 1
    0x2,       // RPM 2
    0x200,     // EGT/CHT
    0x4,       // MAP
    0x10,      // volts
    0x8,       // OAT
    0x100,     // fuel pressure
    0x20,      // main current
    0x100000,  // waypoint reached
    0x400000,  // G
    0x4000,    // air temperature sensor
    0x8000,    // throttle position sensor
    0x10000,   // MAP sensor
    0x20000,   // oil temperature sensor
    0x800000,  // turbo boost sensor
    0x40000,   // position/sync sensor
    0x400, 0x800, 0x1000, 0x2000,  // analog inputs 0..3
};

class AlarmCheck : public EngineScreens {
  protected:
    void SetUp() override {
        EngineScreens::SetUp();
        installTopPages();
        currentPage = mainScreenHandler;
        displayPage = 0;
        keyCode = 0;
        alarmLamp = 0;
        alarmsEnabled = 1;
        flightActive = 0;
        indicatedAirspeed = 0;
        std::memset(activeWaypointName, 0, sizeof activeWaypointName);
        overlayCountdown = 0;
    }
    // One check on a black screen, with a key waiting or none.
    static void check(uint8_t key = 0) {
        fillScreen(colourBlack);
        keyCode = key;
        runAlarmCheck();
    }
    static int litPixels() { return countNot(0, 0, screenWidth - 1, screenHeight - 1, colourBlack); }
};

TEST_F(AlarmCheck, AlarmsComeInTheirOrderAndEachKeyAcknowledgesOne) {
    uint32_t all = 0;
    for (uint32_t bit : alarmOrderExpected) all |= bit;
    alarmFlags = all;
    alarmAcknowledged = 0;
    for (uint32_t bit : alarmOrderExpected) {
        SCOPED_TRACE(::testing::Message() << "bit 0x" << std::hex << bit);
        check();
        check();  // without a key the same alarm stays
        EXPECT_EQ(alarmShown, bit);
        EXPECT_EQ(alarmLamp, bit == alarmWaypointReached ? 0 : 1);  // the waypoint box lights no lamp
        check(5);
        EXPECT_EQ(alarmShown, bit);  // the key acknowledged the alarm shown in its frame
        EXPECT_EQ(keyCode, 0);
    }
    check();
    EXPECT_EQ(alarmShown, 0u);
    EXPECT_EQ(alarmLamp, 0);
    EXPECT_EQ(alarmMessage[0], 0);
    EXPECT_EQ(litPixels(), 0);
    // Every alarm acknowledged and still raised, but G: its key cleared it from both words.
    EXPECT_EQ(alarmFlags, all & ~alarmGForce);
    EXPECT_EQ(alarmAcknowledged, all & ~alarmGForce);
    // Bits outside the order are never presented.
    alarmFlags = 0x200000u | 0x1000000u | 0x80000000u;
    alarmAcknowledged = 0;
    check(3);
    EXPECT_EQ(alarmShown, 0u);
    EXPECT_EQ(keyCode, 3);
}

TEST_F(AlarmCheck, EachMessageWithItsLowOrHighWord) {
    struct Case {
        const char* what;
        uint32_t bit;
        void (*setup)();
        const char* message;  // "" for an alarm without a box
    } cases[] = {
        {"below Vs1 in flight", alarmAirspeed, [] { indicatedAirspeed = 20, flightActive = 1; },
         "AIRSPEED LOW"},
        {"below Vs1 on the ground", alarmAirspeed, [] { indicatedAirspeed = 20; }, "AIRSPEED HIGH"},
        {"below Vs1, its alarm off", alarmAirspeed,
         [] { indicatedAirspeed = 20, flightActive = 1, unitSettings.vsAlarmOn = 0; }, "AIRSPEED HIGH"},
        {"above Vne", alarmAirspeed, [] { indicatedAirspeed = 250, flightActive = 1; }, "AIRSPEED HIGH"},
        {"tank 1", alarmFuelLevel1, [] {}, "FUEL LEVEL 1"},
        {"tank 2", alarmFuelLevel2, [] {}, "FUEL LEVEL 2"},
        {"RPM 1 high", alarmRpm1, [] { rpm1 = 5900; }, "ENGINE RPM HIGH"},
        {"RPM 1 low", alarmRpm1, [] { rpm1 = 400, unitSettings.rpm1LowAlarmOn = 1; }, "ENGINE RPM LOW"},
        {"RPM 1 low, its alarm off", alarmRpm1, [] { rpm1 = 400; }, "ENGINE RPM HIGH"},
        {"RPM 1 label filling its field", alarmRpm1,
         [] { std::memcpy(unitSettings.rpm1Label, "ABCDEFG", 7); },
         "ABCDEF RPM HIGH"},
        {"RPM 1 empty label", alarmRpm1, [] { std::memset(unitSettings.rpm1Label, 0, 7); }, " RPM HIGH"},
        {"RPM 2 high", alarmRpm2, [] { rpm2 = 1300; }, "ROTOR  RPM HIGH"},
        {"RPM 2 low", alarmRpm2, [] { rpm2 = 50, unitSettings.rpm2LowAlarmOn = 1; }, "ROTOR  RPM LOW"},
        {"EGT/CHT", alarmEgtCht, [] {}, "EGT/CHT HIGH"},
        {"MAP low", alarmMap, [] { map = 0; }, "MAP LOW"},
        {"MAP high", alarmMap, [] { map = 500; }, "MAP HIGH"},
        {"volts low", alarmVolts, [] { volts = 0; }, "VOLTS LOW"},
        {"volts high", alarmVolts, [] { volts = 160; }, "VOLTS HIGH"},
        {"OAT low", alarmOat, [] { oat = -10; }, "OAT LOW"},
        {"OAT high", alarmOat, [] { oat = 70; }, "OAT HIGH"},
        {"OAT low, its alarm off", alarmOat, [] { oat = -10, unitSettings.oatLowAlarmOn = 0; }, "OAT HIGH"},
        {"fuel pressure low", alarmFuelPressure, [] { fuelPressure = 0; }, " FUEL PRESSURE LOW"},
        {"fuel pressure high", alarmFuelPressure, [] { fuelPressure = 900; }, " FUEL PRESSURE HIGH"},
        {"main current low", alarmMainCurrent, [] { mainCurrent = -45; }, "CURRENT LOW"},
        {"main current high", alarmMainCurrent, [] { mainCurrent = 45; }, "CURRENT HIGH"},
        {"waypoint", alarmWaypointReached, [] { std::memcpy(activeWaypointName, "LOWW", 4); },
         "WAYPOINT REACHED"},
        {"G", alarmGForce, [] {}, ""},
        {"air temperature sensor", alarmAirTempSensor, [] {}, "AIR TEMP SENSOR FAULT"},
        {"throttle sensor", alarmThrottleSensor, [] {}, "THROTTLE POS SENSOR FAULT"},
        {"MAP sensor", alarmMapSensor, [] {}, "MAP SENSOR FAULT"},
        {"oil temperature sensor", alarmOilTempSensor, [] {}, "OIL TEMP SENSOR FAULT"},
        {"turbo sensor", alarmTurboSensor, [] {}, "TURBO BOOST SENSOR FAULT"},
        {"position/sync sensor", alarmPosSyncSensor, [] {}, "POS-/SYNC SENSOR FAULT"},
        {"oil temperature high", alarmAnalogSlot(0), [] { temperature[0] = 223; }, "OILT TEMP HIGH"},
        {"oil temperature low", alarmAnalogSlot(0), [] { temperature[0] = 20; }, "OILT TEMP LOW"},
        {"oil pressure low", alarmAnalogSlot(1), [] { pressure[1] = 0; }, "OILP PRESSURE LOW"},
        {"oil pressure high", alarmAnalogSlot(1), [] { pressure[1] = 900; }, "OILP PRESSURE HIGH"},
        {"AUX 1 with its padded label", alarmAnalogSlot(2), [] { temperature[2] = 20; }, "AUX  TEMP LOW"},
        {"AUX 1 as a current", alarmAnalogSlot(2),
         [] { unitSettings.aux1InputMode = 3, current[2] = -45; }, "CURRENT LOW"},
        {"AUX 2 pressure, label filling its field", alarmAnalogSlot(3),
         [] {
             unitSettings.aux2InputMode = 1, pressure[3] = 900;
             std::memcpy(unitSettings.pressureChannels[3].label, "PRESSUR", 7);
         },
         "PRESSU PRESSURE HIGH"},
        {"AUX 2 generic", alarmAnalogSlot(3), [] {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        c.setup();
        alarmFlags = c.bit;
        alarmAcknowledged = 0;
        check();
        EXPECT_EQ(alarmShown, c.bit);
        EXPECT_STREQ(alarmMessage, c.message);
        EXPECT_EQ(alarmLamp, c.bit == alarmWaypointReached ? 0 : 1);
        EXPECT_EQ(litPixels() > 0, c.message[0] != 0);  // a box exactly when there is a message
    }
}

TEST_F(AlarmCheck, AnAnalogInputOutsideItsModesHasNoAlarm) {
    for (uint8_t mode : {0, 5, 255}) {
        SCOPED_TRACE((int)mode);
        unitSettings.oilPressInputMode = mode;
        alarmFlags = alarmAnalogSlot(1) | alarmAnalogSlot(3);  // slot 3 GENERIC behind it
        alarmAcknowledged = 0;
        check(4);
        EXPECT_EQ(alarmShown, alarmAnalogSlot(3));
        EXPECT_EQ(alarmAcknowledged, alarmAnalogSlot(3));
        check(4);
        EXPECT_EQ(alarmShown, 0u);
        EXPECT_EQ(alarmLamp, 0);
        EXPECT_EQ(keyCode, 4);  // nothing to acknowledge: the key stays for the page
    }
}

// The box: as wide as the message plus 5 pixels a side, raised 47 rows over the flight layouts;
// the heading "ALARM", or the waypoint's name over "WAYPOINT REACHED".
TEST_F(AlarmCheck, BoxGeometryOverEachLayout) {
    struct Case {
        uint8_t layout;
        uint32_t bit;
        const char* name;     // the waypoint's name field, 7 bytes
        const char* heading;  // what the box's first line shows
        const char* message;
        int16_t v;
    } cases[] = {
        {0, alarmVolts, "", "ALARM", "VOLTS LOW", -47},
        {4, alarmEgtCht, "", "ALARM", "EGT/CHT HIGH", -47},
        {5, alarmVolts, "", "ALARM", "VOLTS LOW", 0},
        {9, alarmPosSyncSensor, "", "ALARM", "POS-/SYNC SENSOR FAULT", 0},
        {2, alarmWaypointReached, "LOWW", "LOWW", "WAYPOINT REACHED", -47},
        {7, alarmWaypointReached, "ABCDEFG", "ABCDEF", "WAYPOINT REACHED", 0},  // a full name field
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        displayPage = c.layout;
        std::memcpy(activeWaypointName, c.name, std::strlen(c.name));
        alarmFlags = c.bit;
        alarmAcknowledged = 0;
        volts = 0;
        check();
        ASSERT_TRUE(textAt(240, (int16_t)(c.v + 136), c.message, 12, alignCentre, colourWhite));
        int16_t left = (int16_t)(textStartX - 5), right = (int16_t)(textEndX + 5);
        int16_t top = (int16_t)(c.v + 113), bottom = (int16_t)(c.v + 159);
        EXPECT_TRUE(textAt(240, (int16_t)(c.v + 115), c.heading, 12, alignCentre, colourWhite));
        EXPECT_EQ(pixelAt(left, top), colourWhite);
        EXPECT_EQ(pixelAt(right, bottom), colourWhite);
        EXPECT_EQ(pixelAt(left + 1, bottom - 1), colourRed);
        EXPECT_EQ(pixelAt(right - 1, top + 1), colourRed);
        EXPECT_EQ(countColour(left, top, right, top, colourWhite), right - left + 1);
        EXPECT_EQ(countColour(left, top, left, bottom, colourWhite), bottom - top + 1);
        EXPECT_EQ(outside(left, top, right, bottom, colourBlack), 0);
        std::memset(activeWaypointName, 0, sizeof activeWaypointName);
    }
}

TEST_F(AlarmCheck, NoBoxAwayFromTheMainScreenButTheLampAndTheKey) {
    volts = 0;
    alarmFlags = alarmVolts;
    alarmAcknowledged = 0;
    currentPage = messagePage;
    check();
    EXPECT_EQ(litPixels(), 0);
    EXPECT_EQ(alarmLamp, 1);
    EXPECT_STREQ(alarmMessage, "VOLTS LOW");
    check(1);
    EXPECT_EQ(alarmAcknowledged, alarmVolts);
    EXPECT_EQ(keyCode, 0);
    // Before the top floor installs the main screen, no page is the main screen.
    mainScreenHandler = nullptr;
    currentPage = nullptr;
    alarmAcknowledged = 0;
    check();
    EXPECT_EQ(litPixels(), 0);
    EXPECT_EQ(alarmLamp, 1);
}

// A condition that clears clears its acknowledgement: the next excursion alarms again. The G
// alarm is cleared by its key and comes back with the next G change still beyond the limit.
TEST_F(AlarmCheck, AClearedConditionAlarmsAgain) {
    oatRaw = 0;  // -273 degrees C
    processOat();
    check();
    EXPECT_STREQ(alarmMessage, "OAT LOW");
    check(2);
    check();
    EXPECT_EQ(alarmShown, 0u);  // acknowledged: silent while it holds
    processOat();
    check();
    EXPECT_EQ(alarmShown, 0u);
    oatRaw = 1787;  // 15 degrees C
    processOat();
    EXPECT_EQ(alarmAcknowledged & alarmOat, 0u);
    check();
    EXPECT_EQ(alarmShown, 0u);
    oatRaw = 2240;  // 88 degrees C
    processOat();
    check();
    EXPECT_STREQ(alarmMessage, "OAT HIGH");

    alarmFlags = alarmAcknowledged = 0;
    gForce = 4.0f;
    processGForce();
    check();
    EXPECT_EQ(alarmShown, alarmGForce);
    EXPECT_EQ(alarmLamp, 1);
    check(6);
    EXPECT_EQ(alarmFlags & alarmGForce, 0u);
    EXPECT_EQ(alarmAcknowledged & alarmGForce, 0u);
    check();
    EXPECT_EQ(alarmLamp, 0);  // out, though G is still beyond its limit
    processGForce();
    check();
    EXPECT_EQ(alarmShown, alarmGForce);
}

// On the main screen the check runs between drawing and the keys: the first key acknowledges,
// the next steps the layout. With alarms off the key goes straight to the main screen.
TEST_F(AlarmCheck, OnTheMainScreenTheFirstKeyAcknowledges) {
    instrumentsAtRest();
    layoutFieldsQuiet();
    installTopPages();
    showMainScreen();
    alarmFlags = alarmVolts;
    alarmAcknowledged = 0;
    volts = 90;
    keyCode = 5;
    mainScreenPage();
    EXPECT_EQ(+displayPage, 0);
    EXPECT_EQ(alarmAcknowledged, alarmVolts);
    EXPECT_TRUE(textAt(240, 89, "VOLTS LOW", 12, alignCentre, colourWhite));
    keyCode = 5;
    mainScreenPage();
    EXPECT_EQ(+displayPage, 1);
    EXPECT_EQ(alarmLamp, 0);

    alarmsEnabled = 0;
    alarmAcknowledged = 0;
    keyCode = 1;
    mainScreenPage();
    EXPECT_EQ(+displayPage, 0);
    EXPECT_EQ(alarmAcknowledged, 0u);
    EXPECT_FALSE(textAt(240, 89, "VOLTS LOW", 12, alignCentre, colourWhite));

    // An open quick menu takes the key before the check sees it.
    keyCode = 6;
    mainScreenPage();  // opens the flight menu, alarms still off
    ASSERT_NE(overlayCountdown, 0);
    alarmsEnabled = 1;
    uint8_t row = selectedRow;
    keyCode = 7;
    mainScreenPage();
    EXPECT_EQ(alarmAcknowledged, 0u);
    EXPECT_NE(selectedRow, row);
    EXPECT_EQ(alarmLamp, 1);
}

// The README's pictures: the box over the EFIS layout in a climbing turn with a cold OAT, and
// over the engine page with the oil pressure low.
TEST_F(AlarmCheck, PicturesOfTheReadme) {
    instrumentsAtRest();
    layoutFieldsQuiet();
    fly(climbingTurnOffNorth);
    installTopPages();
    showMainScreen();
    oat = oatCelsius = -12;
    alarmFlags = alarmOat;
    alarmAcknowledged = 0;
    mainScreenPage();
    EXPECT_STREQ(alarmMessage, "OAT LOW");
    expectScreen("alarm-efis");

    EngineScreens::SetUp();
    installTopPages();
    showMainScreen();
    displayPage = 5;
    pressure[1] = 10;
    alarmFlags = alarmAnalogSlot(1);
    alarmAcknowledged = 0;
    alarmsEnabled = 1;
    mainScreenPage();
    EXPECT_STREQ(alarmMessage, "OILP PRESSURE LOW");
    expectScreen("alarm-ems");
}

// The frame loop: away from the main screen the check runs before the page, so the first key
// after an alarm is the acknowledgement and the next reaches the page; the lamp follows the
// check, and goes out once alarms are switched off.
std::vector<uint8_t> keysSeen;
void recordingPage() {
    keysSeen.push_back(keyCode);
    keyCode = 0;
}

TEST(AlarmFrames, AwayFromTheMainScreenKeysAcknowledgeFirst) {
    applySettingsDefaults();
    applyCalibrationDefaults();
    deriveFuelArrangement();
    FakePlatform host;
    host.setControl("CheckBox7", 1);
    unitSettings.oilTempInputMode = unitSettings.oilPressInputMode = unitSettings.aux1InputMode =
        unitSettings.aux2InputMode = 0;
    unitSettings.fuelPressureDisplay = 0;
    unitSettings.oatLowAlarmOn = 0;
    unitSettings.mapLowAlarmOn = 0;
    std::memset(&sensorInputs, 0, sizeof sensorInputs);  // volts 0.0 V: VOLTS LOW alone
    oatRaw = 0;                                          // -273 degrees C, its low alarm off
    alarmFlags = alarmAcknowledged = 0;
    currentPage = recordingPage;
    keysSeen.clear();
    runFrame();
    EXPECT_EQ(alarmFlags, alarmVolts);
    EXPECT_EQ(alarmLamp, 1);
    Image3Click();
    runFrame();
    EXPECT_TRUE(host.lamp);
    EXPECT_EQ(alarmAcknowledged, alarmVolts);
    Image3Click();
    runFrame();
    EXPECT_EQ(keysSeen, (std::vector<uint8_t>{0, 0, 2}));
    EXPECT_EQ(alarmLamp, 0);
    runFrame();
    EXPECT_FALSE(host.lamp);

    // A second alarm lights the lamp; unticking "Alarms Active" puts it out in the next frame,
    // and keys go to the page.
    unitSettings.oatLowAlarmOn = 1;
    runFrame();
    runFrame();
    EXPECT_TRUE(host.lamp);
    host.setControl("CheckBox7", 0);
    runFrame();
    EXPECT_EQ(alarmLamp, 0);
    runFrame();
    EXPECT_FALSE(host.lamp);
    keysSeen.clear();
    Image2Click();
    runFrame();
    EXPECT_EQ(keysSeen, (std::vector<uint8_t>{1}));
    EXPECT_EQ(alarmAcknowledged & alarmOat, 0u);
    currentPage = mainScreenPage;
}

// A power cycle starts with the lamp out: the first frame does not paint the last session's lamp.
TEST(AlarmFrames, PowerOnStartsWithTheLampOut) {
    FakePlatform host;
    alarmLamp = 1;  // the unit went off while an alarm showed
    int keys = 0;
    bool lampInFirstFrame = true;
    host.betweenFrames = [&] {
        if (keys < 3) {
            Image2Click();  // ends the splash and the two timer notices, one each
        } else if (keys == 3) {
            lampInFirstFrame = host.lamp;  // painted at the top of the frame loop's first frame
            Button2Click();
        }
        keys++;
    };
    Button1Click();
    EXPECT_EQ(keys, 4);
    EXPECT_FALSE(lampInFirstFrame);
}

// The notice of a missing card goes back to returnPage, else to the main screen, and with
// neither stays rather than calling no page.
TEST(InsertCard, DrawsTheNoticeAndReturns) {
    installTopPages();
    returnPage = nullptr;
    currentPage = insertCardPage;
    keyCode = 0;
    insertCardPage();
    expectScreen("insert-card");
    keyCode = 3;
    insertCardPage();
    EXPECT_EQ(currentPage, mainScreenPage);
    EXPECT_EQ(keyCode, 0);

    returnPage = messagePage;
    currentPage = insertCardPage;
    keyCode = 1;
    insertCardPage();
    EXPECT_EQ(currentPage, messagePage);

    returnPage = nullptr;
    mainScreenHandler = nullptr;
    currentPage = insertCardPage;
    keyCode = 1;
    insertCardPage();
    EXPECT_EQ(currentPage, insertCardPage);
    installTopPages();
}

}  // namespace
