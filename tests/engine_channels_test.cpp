// Engine channels: bus voltage, manifold pressure, thermocouples with the cold junction and the
// lean and cruise tracking, RPM 1; their records and alarm bits; and the frame loop running them
// on any settings image.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <random>

#include "airdata/airdata.h"
#include "efis/wind.h"
#include "ems/analog_inputs.h"
#include "ems/ecu_data.h"
#include "ems/engine_scan.h"
#include "ems/engine_speed.h"
#include "ems/manifold_pressure.h"
#include "ems/thermocouples.h"
#include "ems/volts.h"
#include "engine_fixture.h"
#include "fake_platform.h"
#include "host/unit.h"
#include "nav/gps_state.h"
#include "records/alarm_words.h"
#include "records/records.h"
#include "records/sensor_inputs.h"
#include "ui/min_max.h"

namespace {

// Record fields are read by value (unary plus), never bound by reference.
class EngineChannels : public EngineFixture {
  protected:
    static void repeat(void (*step)(), int frames) {
        for (int i = 0; i < frames; i++) step();
    }
    static void allChannels() {
        processCjc();
        for (uint8_t i = 0; i < thermocoupleChannels; i++) processThermocouple(i);
    }
    static void directEcu(uint8_t lane) {
        unitSettings.ecuType = 1;  // ROTAX 912iS
        unitSettings.ecuConnect = 1;  // DIRECT
        unitSettings.ecuLane = lane;
    }
};

// An alarm bit follows its condition: raised in alarmFlags alone, and when the condition goes,
// cleared in both words, so that an acknowledged alarm alarms again next time.
struct AlarmCase {
    const char* name;
    uint32_t bit;
    std::function<void()> raise, clear;
    void (*step)();
};

TEST_F(EngineChannels, AlarmBitsAreRaisedAndClearedInBothWords) {
    AlarmCase cases[] = {
        {"volts high", alarmVolts, [] { sensorInputs.voltsRaw = 1900; }, [] { sensorInputs.voltsRaw = 1500; },
         processVolts},
        {"volts low", alarmVolts, [] { sensorInputs.voltsRaw = 1000; }, [] { unitSettings.voltsLowAlarmOn = 0; },
         processVolts},
        {"MAP low", alarmMap, [] { sensorInputs.mapRaw = 1000; }, [] { sensorInputs.mapRaw = 1800; }, processMap},
        {"MAP high", alarmMap, [] { sensorInputs.mapRaw = 2500; }, [] { unitSettings.mapDisplay = 0; }, processMap},
        {"EGT hot", alarmEgtCht, [] { sensorInputs.tcRaw[1] = 800; }, [] { sensorInputs.tcRaw[1] = 799; },
         allChannels},
        {"CHT hot", alarmEgtCht, [] { sensorInputs.tcRaw[3] = 130; }, [] { unitSettings.chtHighAlarmOn = 0; },
         allChannels},
        {"EGT probe open", alarmEgtCht, [] { sensorInputs.tcRaw[0] = -150; }, [] { unitSettings.egtHighAlarmOn = 0; },
         allChannels},
        {"RPM high", alarmRpm1, [] { sensorInputs.rpm1Raw = 35000; }, [] { unitSettings.rpm1DisplayMode = 2; },
         processRpm1},
        {"RPM low", alarmRpm1, [] { unitSettings.rpm1LowAlarmOn = 1; }, [] { sensorInputs.rpm1Raw = 3000; },
         processRpm1},
    };
    for (AlarmCase& c : cases) {
        SetUp();
        sensorInputs.voltsRaw = 1500;  // 13.3 V
        sensorInputs.mapRaw = 1800;    // 29.5 inHg
        uint32_t other = 0x80000000;
        alarmFlags = alarmAcknowledged = other;
        c.raise();
        repeat(c.step, 60);
        EXPECT_EQ(alarmFlags, c.bit | other) << c.name;
        EXPECT_EQ(alarmAcknowledged, other) << c.name;
        alarmAcknowledged |= c.bit;  // the pilot acknowledges
        c.clear();
        repeat(c.step, 60);
        EXPECT_EQ(alarmFlags, other) << c.name;
        EXPECT_EQ(alarmAcknowledged, other) << c.name;
    }
}

TEST_F(EngineChannels, VoltsSettleOnTheFilteredReading) {
    // Each frame closes a quarter of the gap: 3.5 V, then 6.2 V on the way to 14.2 V.
    sensorInputs.voltsRaw = 1600;
    processVolts();
    EXPECT_EQ(volts, 35);
    processVolts();
    EXPECT_EQ(volts, 62);

    struct {
        uint16_t raw;
        uint8_t percent;
        uint16_t volts;
    } cases[] = {
        {1600, 100, 142}, {2000, 100, 177}, {0, 100, 0}, {4095, 100, 363}, {4095, 255, 925}, {1600, 90, 128},
        {65535, 255, 14809},  // any 16-bit reading, beyond 32 bits in the product
    };
    for (auto& c : cases) {
        sensorInputs.voltsRaw = c.raw;
        calibration.voltsCalFactor = c.percent;
        repeat(processVolts, 80);
        EXPECT_EQ(volts, c.volts) << c.raw << " at " << +c.percent << " %";
    }
    EXPECT_EQ(+minMax.minVolts, 0);
    EXPECT_EQ(+minMax.maxVolts, 14809);
}

TEST_F(EngineChannels, VoltsFromTheSelectedEcuLane) {
    struct {
        uint8_t lane;
        float a, b;
        uint16_t volts;
    } cases[] = {{0, 13.86f, 12.0f, 138}, {1, 13.86f, 12.0f, 120}, {7, 13.86f, 12.0f, 138},  // other lanes: A
                 {0, NAN, 0, 0},          {0, -5.0f, 0, 0},         {0, 1e9f, 0, 65535}};
    for (auto& c : cases) {
        directEcu(c.lane);
        ecuLaneA.supplyVolts = c.a;
        ecuLaneB.supplyVolts = c.b;
        processVolts();
        EXPECT_EQ(volts, c.volts) << c.a << " lane " << +c.lane;
    }
    EXPECT_EQ(voltsFilterSum, 0u);  // the sensor filter stands still meanwhile
}

TEST_F(EngineChannels, ManifoldPressureInItsUnit) {
    struct {
        uint16_t raw;
        int8_t offset;
        uint8_t unit;
        int16_t mb, map;
    } cases[] = {
        {2000, 0, 0, 1302, 1302}, {2000, 0, 1, 1302, 384},
        {164, 0, 0, 0, 0},                 // failed sensor: below 165 counts
        {200, -40, 1, 0, 0},               // the offset applies before that test
        {100, 127, 0, 240, 240},           // and lifts a low reading above it
        {300, -128, 0, 207, 207},          // a signed offset: 172 counts
        {4095, 0, 1, 2556, 754},
        {65535, 127, 0, 32767, 32767},     // any 16-bit reading: held at the field's end
    };
    unitSettings.mapFilter = 0;  // NONE
    for (auto& c : cases) {
        sensorInputs.mapRaw = c.raw;
        calibration.mapCalOffset = c.offset;
        unitSettings.mapUnit = c.unit;
        processMap();
        EXPECT_EQ(mapMb, c.mb) << c.raw << " offset " << +c.offset;
        EXPECT_EQ(map, c.map) << c.raw << " offset " << +c.offset << " unit " << +c.unit;
        EXPECT_EQ(mapReading, c.raw);
    }
}

TEST_F(EngineChannels, ManifoldPressureFiltersSettle) {
    struct {
        uint8_t filter;
        int16_t first, settled;
    } cases[] = {
        {0, 1302, 1302},    // NONE
        {1, 650, 1301},     // FAST: half the gap per frame
        {2, 325, 1301},     // SLOW: a quarter
        {3, 1302, 1302},    // beyond the list: NONE
        {255, 1302, 1302},
    };
    unitSettings.mapUnit = 0;
    sensorInputs.mapRaw = 2000;
    for (auto& c : cases) {
        mapFilterSum = 0;
        unitSettings.mapFilter = c.filter;
        processMap();
        EXPECT_EQ(map, c.first) << "filter " << +c.filter;
        repeat(processMap, 60);
        EXPECT_EQ(map, c.settled) << "filter " << +c.filter;
    }
    // A failed sensor leaves the filter where it was.
    uint32_t sum = mapFilterSum = 4000;
    sensorInputs.mapRaw = 100;
    unitSettings.mapFilter = 2;
    processMap();
    EXPECT_EQ(mapFilterSum, sum);
    EXPECT_EQ(+minMax.minMap, 0);
    EXPECT_EQ(+minMax.maxMap, 1302);
}

TEST_F(EngineChannels, ManifoldPressureFromTheEcu) {
    directEcu(1);
    ecuLaneB.mapMb = 1013;
    unitSettings.mapUnit = 1;
    processMap();
    EXPECT_EQ(map, 299);
    ecuLaneB.mapMb = -500;  // no pressure below nothing in inHg
    processMap();
    EXPECT_EQ(map, 0);
    unitSettings.mapUnit = 0;
    processMap();
    EXPECT_EQ(map, -500);
}

TEST_F(EngineChannels, ThermocoupleTablesBothWays) {
    struct {
        int32_t celsius;
        uint8_t type;
        int32_t microvolts;
    } forward[] = {
        {0, thermocoupleK, 0},       {100, thermocoupleK, 4095},   {105, thermocoupleK, 4301},
        {-305, thermocoupleK, -6517},  // below the table: its first interval
        {1193, thermocoupleJ, 69136},  // from the next-to-last point up: the next-to-last interval
        {400, thermocoupleE, 28943}, {123, thermocoupleE, 7891},   {-250, thermocoupleJ, -8920},
        {100, 3, 4095},              {100, 255, 4095},              // any other type: K
    };
    for (auto& c : forward)
        EXPECT_EQ(thermocoupleMicrovolts(c.celsius, c.type), c.microvolts) << c.celsius << " type " << +c.type;

    // Voltages from the K junction of the panel read through each probe's table, in tenths.
    struct {
        int16_t raw, cjc;
        uint8_t probe;
        int32_t tenths;
    } back[] = {
        {700, 0, thermocoupleK, 6999},  {700, 0, thermocoupleJ, 5309}, {700, 0, thermocoupleE, 4023},
        {-200, 0, thermocoupleK, -1989},  // on a table point: the interval above it
        {100, 20, thermocoupleK, 1199}, {333, 25, thermocoupleJ, 2743}, {455, -10, thermocoupleE, 2622},
        {1200, 0, thermocoupleK, 11999},
    };
    for (auto& c : back) {
        cjcTemperature = c.cjc;
        int32_t v = thermocoupleMicrovolts(c.raw + c.cjc, thermocoupleK) - thermocoupleMicrovolts(c.cjc, thermocoupleK);
        EXPECT_EQ(thermocoupleTemperature(v, c.probe), c.tenths) << c.raw << " over " << c.cjc << " probe " << +c.probe;
    }
    // Far beyond both ends: extrapolated, never out of the 32 bits.
    cjcTemperature = 0;
    EXPECT_GT(thermocoupleTemperature(2000000000, thermocoupleK), 0);
    EXPECT_LT(thermocoupleTemperature(-2000000000, thermocoupleE), 0);
}

TEST_F(EngineChannels, ChannelTemperaturesByProbeUnitAndColdJunction) {
    struct {
        int16_t raw, cjc;
        uint8_t egtProbe, unit;
        int16_t egt;
    } cases[] = {
        {700, 0, 0, 0, 700},  {700, 0, 1, 0, 531},  {700, 0, 2, 0, 402},   {700, 0, 0, 1, 1292},
        {-200, 0, 0, 0, -199}, {100, 20, 0, 0, 120}, {333, 25, 0, 0, 358},  {455, -10, 2, 0, 262},
        {700, 0, 3, 0, 700},  // an EGT probe set to NTC reads its thermocouple as K
        {-150, 0, 0, 0, -149},
    };
    for (auto& c : cases) {
        sensorInputs.tcRaw[0] = c.raw;
        sensorInputs.cjcRaw = c.cjc;
        unitSettings.egtProbe = c.egtProbe;
        unitSettings.engineTempUnit = c.unit;
        allChannels();
        EXPECT_EQ(tcTemperature[0], c.egt) << c.raw << " over " << c.cjc << " probe " << +c.egtProbe;
        EXPECT_EQ(cjcTemperature, c.cjc);
    }
    // The CHT channels read through the CHT probe; channels past both groups through it too.
    sensorInputs.cjcRaw = 0;
    unitSettings.engineTempUnit = 0;
    unitSettings.chtProbe = 1;
    sensorInputs.tcRaw[2] = 700;
    sensorInputs.tcRaw[9] = 700;
    allChannels();
    EXPECT_EQ(tcTemperature[2], 531);
    EXPECT_EQ(tcTemperature[9], 531);
    EXPECT_EQ(+minMax.maxTc[0], 1292);
    EXPECT_EQ(+minMax.maxTc[2], 531);
}

TEST_F(EngineChannels, NtcProbesOnTheAuxInputsAndBoundedChannelCounts) {
    unitSettings.chtProbe = 3;  // NTC (AUX 1/2)
    sensorInputs.analogRaw[2] = 1773;  // 20 C
    sensorInputs.analogRaw[3] = 500;   // 62 C
    for (int i = 0; i < thermocoupleChannels; i++) sensorInputs.tcRaw[i] = 300;
    struct {
        uint8_t egtChannels, chtChannels;
        int16_t expected[thermocoupleChannels];
    } cases[] = {
        {2, 2, {300, 300, 20, 62, 300, 300, 300, 300, 300, 300, 300, 300}},
        {4, 3, {300, 300, 300, 300, 20, 62, 62, 300, 300, 300, 300, 300}},
        {10, 5, {300, 300, 300, 300, 300, 300, 300, 300, 300, 300, 20, 62}},  // two CHT channels fit
        {0, 255, {20, 62, 62, 62, 62, 62, 62, 62, 62, 62, 62, 62}},
        {12, 4, {300, 300, 300, 300, 300, 300, 300, 300, 300, 300, 300, 300}},  // no room for CHT
        {255, 255, {300, 300, 300, 300, 300, 300, 300, 300, 300, 300, 300, 300}},
    };
    for (auto& c : cases) {
        unitSettings.egtChannels = c.egtChannels;
        unitSettings.chtChannels = c.chtChannels;
        allChannels();
        for (int i = 0; i < thermocoupleChannels; i++)
            EXPECT_EQ(tcTemperature[i], c.expected[i]) << +c.egtChannels << " EGT, " << +c.chtChannels << " CHT, ch " << i;
    }
    processThermocouple(12);  // beyond the channels: nothing
    processThermocouple(255);
}

TEST_F(EngineChannels, AlarmCountsOnlyTheChannelsOfBothGroups) {
    // Default: EGT 0-1 (alarm at 800), CHT 2-3 (alarm at 130). Channel 5 belongs to no group.
    struct {
        int channel;
        int16_t raw;
        bool raised;
    } cases[] = {{0, 800, true},  {1, 799, false}, {2, 130, true}, {3, 129, false}, {5, 1000, false},
                 {5, -150, false}, {3, -150, true},  {0, -100, false}};
    for (auto& c : cases) {
        std::memset(sensorInputs.tcRaw, 0, sizeof sensorInputs.tcRaw);
        sensorInputs.tcRaw[c.channel] = c.raw;
        allChannels();
        EXPECT_EQ((alarmFlags & alarmEgtCht) != 0, c.raised) << "channel " << c.channel << " at " << c.raw;
    }
    // Judged over all channels: a hot channel 0 still counts after channel 11 has been read.
    sensorInputs.tcRaw[0] = 900;
    allChannels();
    processThermocouple(11);
    EXPECT_NE(alarmFlags & alarmEgtCht, 0u);
}

TEST_F(EngineChannels, ChannelsFromAnEcu) {
    directEcu(1);
    ecuLaneB.egtCht[3] = 640;
    ecuLaneA.egtCht[3] = 100;
    unitSettings.engineTempUnit = 1;
    allChannels();
    EXPECT_EQ(tcTemperature[3], 1184);
    unitSettings.ecuLane = 9;  // lane A
    allChannels();
    EXPECT_EQ(tcTemperature[3], 212);

    // A UL POWER link writes the channels itself: they stay as written, frame after frame.
    unitSettings.ecuType = 2;
    ulPowerDataValid = 1;
    tcTemperature[0] = 1400;
    repeat(allChannels, 5);
    EXPECT_EQ(tcTemperature[0], 1400);
    EXPECT_EQ(+minMax.maxTc[0], 1400);
    EXPECT_NE(alarmFlags & alarmEgtCht, 0u);
    ulPowerDataValid = 0;  // its data gone: the thermocouples again
    sensorInputs.tcRaw[0] = 100;
    allChannels();
    EXPECT_EQ(tcTemperature[0], 212);
}

TEST_F(EngineChannels, WideThermocoupleValuesSaturate) {
    sensorInputs.tcRaw[0] = 32767;
    sensorInputs.tcRaw[1] = -32768;
    sensorInputs.cjcRaw = 32767;
    for (uint8_t unit : {0, 1}) {
        unitSettings.engineTempUnit = unit;
        allChannels();
        EXPECT_EQ(tcTemperature[0], 32767) << +unit;
        EXPECT_NE(alarmFlags & alarmEgtCht, 0u);
    }
}

// Feeds channel 0 and 1 a sequence of temperatures in lean mode, frame by frame.
TEST_F(EngineChannels, LeanModeFindsEachPeakInOrder) {
    sensorInputs.tcRaw[0] = sensorInputs.tcRaw[1] = 700;
    sensorInputs.tcRaw[2] = 100;  // a CHT channel: never tracked in lean mode
    allChannels();
    cruiseMode = 1;
    startLeanMode();
    EXPECT_EQ(leanMode, 1);
    EXPECT_EQ(cruiseMode, 0);
    EXPECT_EQ(leanNextOrder, 1);
    struct {
        int16_t egt0, egt1, cht;
        int16_t reference0, delta0, order0, reference1, delta1, order1;
    } frames[] = {
        {720, 710, 110, 720, 0, 0, 710, 0, 0},      // both still rising
        {715, 730, 120, 720, -5, 0, 730, 0, 0},     // 0 turns down, not yet by the margin
        {710, 730, 120, 720, -10, 1, 730, 0, 0},    // 0 peaked first
        {725, 715, 120, 720, 5, 1, 730, -15, 2},    // 0 above its peak again: only the difference
        {690, 700, 120, 720, -30, 1, 730, -30, 2},
    };
    for (auto& f : frames) {
        sensorInputs.tcRaw[0] = f.egt0;
        sensorInputs.tcRaw[1] = f.egt1;
        sensorInputs.tcRaw[2] = f.cht;
        allChannels();
        EXPECT_EQ(leanReference[0], f.reference0) << f.egt0;
        EXPECT_EQ(leanDelta[0], f.delta0) << f.egt0;
        EXPECT_EQ(leanPeakOrder[0], f.order0) << f.egt0;
        EXPECT_EQ(leanReference[1], f.reference1) << f.egt1;
        EXPECT_EQ(leanDelta[1], f.delta1) << f.egt1;
        EXPECT_EQ(leanPeakOrder[1], f.order1) << f.egt1;
        EXPECT_EQ(leanReference[2], 100);
        EXPECT_EQ(leanDelta[2], 0);
    }
    EXPECT_EQ(leanNextOrder, 3);
}

TEST_F(EngineChannels, LeanMarginIsFifteenInFahrenheit) {
    unitSettings.engineTempUnit = 1;
    sensorInputs.tcRaw[0] = 700;  // 1292 F
    allChannels();
    startLeanMode();
    sensorInputs.tcRaw[0] = 694;  // 1281 F: 11 below
    allChannels();
    EXPECT_EQ(leanDelta[0], -11);
    EXPECT_EQ(leanPeakOrder[0], 0);
    sensorInputs.tcRaw[0] = 691;  // 1275 F: 17 below
    allChannels();
    EXPECT_EQ(leanPeakOrder[0], 1);
}

TEST_F(EngineChannels, CruiseModeFollowsEveryChannel) {
    for (int i = 0; i < thermocoupleChannels; i++) sensorInputs.tcRaw[i] = (int16_t)(100 + 10 * i);
    allChannels();
    leanMode = 1;
    startCruiseMode();
    EXPECT_EQ(leanMode, 0);
    EXPECT_EQ(cruiseMode, 1);
    for (int i = 0; i < thermocoupleChannels; i++) sensorInputs.tcRaw[i] = (int16_t)(100 + 10 * i + i - 5);
    allChannels();
    for (int i = 0; i < thermocoupleChannels; i++) {
        EXPECT_EQ(leanReference[i], 100 + 10 * i) << i;
        EXPECT_EQ(leanDelta[i], i - 5) << i;
    }
}

TEST_F(EngineChannels, RpmFromThePulseRate) {
    struct {
        uint16_t raw;
        uint32_t pulsesPerRev;
        uint8_t increment;
        uint32_t fullScale;
        int32_t rpm, percent;
    } cases[] = {
        {31000, 600, 2, 6000, 5170, 86},  {31000, 600, 0, 6000, 5166, 86},  {31000, 600, 1, 6000, 5165, 86},
        {31000, 600, 3, 6000, 5150, 85},  {31000, 600, 4, 6000, 5200, 86},
        {31000, 600, 5, 6000, 5166, 86},    // an increment beyond the list: 1 RPM
        {31000, 600, 255, 6000, 5166, 86},
        {60000, 600, 0, 6000, 25000, 416},  // above 50000 the input counts tens: 150000 pulses
        {65535, 100, 0, 6000, 99999, 1666}, // limited to 99999
        {65535, 100, 4, 6000, 100000, 1666},
        {31000, 0, 0, 6000, 0, 0},            // no pulses per revolution: nothing turns
        {31000, 600, 0, 0, 5166, 0},          // no full scale: 0 %
        {31000, 0x80000000u, 0, 6000, 0, 0},  // a divisor beyond 31 bits
        {31000, 0xFFFFFFFFu, 0, 0xFFFFFFFFu, 0, 0},
        {31000, 1, 0, 1, 99999, 9999900},
        {1, 600, 0, 6000, 0, 0},
    };
    for (auto& c : cases) {
        sensorInputs.rpm1Raw = c.raw;
        unitSettings.rpm1PulsesPerRev = c.pulsesPerRev;
        unitSettings.rpm1Increment = c.increment;
        unitSettings.rpm1FullScale = c.fullScale;
        processRpm1();
        EXPECT_EQ(rpm1, c.rpm) << c.raw << " / " << c.pulsesPerRev << " step " << +c.increment;
        EXPECT_EQ(rpm1Percent, c.percent) << c.raw << " / " << c.pulsesPerRev << " of " << c.fullScale;
    }
}

TEST_F(EngineChannels, RpmRecordKeepsTheDisplayedQuantity) {
    directEcu(0);
    ecuLaneA.rpm = 5000;
    unitSettings.rpm1DisplayMode = 1;  // PERCENT
    processRpm1();
    EXPECT_EQ(rpm1, 5000);
    EXPECT_EQ(+minMax.maxRpm1, 83);
    unitSettings.rpm1DisplayMode = 0;  // RPM
    processRpm1();
    EXPECT_EQ(+minMax.maxRpm1, 5000);
    ecuLaneA.rpm = 4000;
    processRpm1();
    EXPECT_EQ(+minMax.maxRpm1, 5000);
}

TEST_F(EngineChannels, MinMaxResetStartsFromThePresentReadings) {
    std::memset(&minMax, 0x55, sizeof minMax);
    volts = 138;
    map = 295;
    windSpeed = 17;
    groundSpeed = 111;
    rpm1 = 5166;
    rpm1Percent = 86;
    rpm2 = 1200;
    rpm2Percent = 120;
    for (int i = 0; i < thermocoupleChannels; i++) tcTemperature[i] = (int16_t)(600 + i);
    for (int s = 0; s < analogSlots; s++) {
        pressure[s] = (int16_t)(40 + s);
        temperature[s] = (int16_t)(-20 - s);
        current[s] = (int16_t)(-5 + s);
        generic[s] = (int16_t)(70 + s);
    }
    fuelPressure = 52;
    mainCurrent = -12;
    unitSettings.rpm1DisplayMode = 1;  // PERCENT
    unitSettings.rpm2DisplayMode = 0;  // RPM
    resetMinMax();
    EXPECT_EQ(+minMax.minVolts, 138);
    EXPECT_EQ(+minMax.maxVolts, 138);
    EXPECT_EQ(+minMax.minMap, 295);
    EXPECT_EQ(+minMax.maxMap, 295);
    EXPECT_EQ(+minMax.maxWindSpeed, 17);
    EXPECT_EQ(+minMax.maxGroundSpeed, 111);
    EXPECT_EQ(+minMax.maxRpm1, 86);
    EXPECT_EQ(+minMax.maxRpm2, 1200);
    for (int i = 0; i < thermocoupleChannels; i++) EXPECT_EQ(+minMax.maxTc[i], 600 + i) << i;
    for (int s = 0; s < analogSlots; s++) {
        EXPECT_EQ(+minMax.maxPressure[s], 40 + s) << s;
        EXPECT_EQ(+minMax.maxTemperature[s], -20 - s) << s;
        EXPECT_EQ(+minMax.minCurrent[s], -5 + s) << s;
        EXPECT_EQ(+minMax.maxCurrent[s], -5 + s) << s;
        EXPECT_EQ(+minMax.maxGeneric[s], 70 + s) << s;
    }
    EXPECT_EQ(+minMax.maxFuelPressure, 52);
    EXPECT_EQ(+minMax.minMainCurrent, -12);
    EXPECT_EQ(+minMax.maxMainCurrent, -12);
}

// The frame loop over whole settings images: every byte 0, then every byte 255, with random
// inputs and ECU records, a thousand frames each. Nothing may crash or read outside a table
// (the sanitizer build stops on that), and every processed value stays within its limits.
void idlePage() {}

TEST(EngineFrames, AnySettingsImageRunsAThousandFrames) {
    FakePlatform host;
    std::mt19937 random(13);
    for (uint8_t fill : {0x00, 0xFF}) {
        std::memset(&unitSettings, fill, sizeof unitSettings);
        std::memset(&calibration, fill, sizeof calibration);
        currentPage = idlePage;
        for (int frame = 0; frame < 1000; frame++) {
            auto* raw = reinterpret_cast<uint8_t*>(&sensorInputs);
            for (size_t i = 0; i < sizeof sensorInputs; i++) raw[i] = (uint8_t)random();
            for (EcuLaneData* lane : {&ecuLaneA, &ecuLaneB}) {
                auto* bytes = reinterpret_cast<uint8_t*>(lane);
                for (size_t i = 0; i < sizeof *lane; i++) bytes[i] = (uint8_t)random();
            }
            ulPowerDataValid = (uint8_t)(random() & 1);
            leanMode = (uint8_t)(random() & 1);
            cruiseMode = (uint8_t)(random() & 1);
            runFrame();
            for (int s = 0; s < analogSlots; s++) {
                ASSERT_GE(pressure[s], 0);
                ASSERT_LE(pressure[s], 999);
                ASSERT_GE(temperature[s], -100);
                ASSERT_LE(temperature[s], 999);
                ASSERT_GE(generic[s], 0);
                ASSERT_LE(generic[s], 999);
            }
            ASSERT_GE(fuelPressure, 0);
            ASSERT_LE(fuelPressure, 999);
            ASSERT_LE(rpm1, 100000);
            ASSERT_GE(rpm1, 0);
        }
    }
    applySettingsDefaults();
    applyCalibrationDefaults();
}

TEST(EngineFrames, ChannelsSwitchedOffHoldOnlyTheirOwnAlarmsClear) {
    FakePlatform host;
    applySettingsDefaults();
    applyCalibrationDefaults();
    std::memset(&sensorInputs, 0, sizeof sensorInputs);
    currentPage = idlePage;
    const uint32_t others = alarmAirspeed | alarmGForce;
    struct {
        const char* name;
        uint8_t* setting;
        uint32_t bit;
    } cases[] = {
        {"oil temperature input", &unitSettings.oilTempInputMode, alarmAnalogSlot(0)},
        {"oil pressure input", &unitSettings.oilPressInputMode, alarmAnalogSlot(1)},
        {"AUX 1", &unitSettings.aux1InputMode, alarmAnalogSlot(2)},
        {"AUX 2", &unitSettings.aux2InputMode, alarmAnalogSlot(3)},
        {"fuel pressure", &unitSettings.fuelPressureDisplay, alarmFuelPressure},
        {"main current", &unitSettings.currentDisplay, alarmMainCurrent},
    };
    // At rest every one of these reads beyond a limit (the main current once it is shown).
    unitSettings.currentDisplay = 1;
    calibration.currentZero[4] = 65535;  // -40 A and below
    for (auto& c : cases) {
        runFrame();
        EXPECT_NE(alarmFlags & c.bit, 0u) << c.name;
        uint8_t on = *c.setting;
        for (uint8_t off : {0, 9}) {
            *c.setting = off;
            alarmFlags |= others;
            alarmAcknowledged |= c.bit | others;
            runFrame();
            EXPECT_EQ(alarmFlags & c.bit, 0u) << c.name << " " << +off;
            EXPECT_EQ(alarmAcknowledged & c.bit, 0u) << c.name << " " << +off;
            EXPECT_EQ(alarmFlags & others, others) << c.name;
            EXPECT_EQ(alarmAcknowledged & others, others) << c.name;
        }
        *c.setting = on;
    }
    // The default settings at rest, as `print alarmFlags` shows them after power-on.
    applySettingsDefaults();
    applyCalibrationDefaults();
    oatRaw = 1787;  // 15 C
    alarmFlags = alarmAcknowledged = 0;
    runFrame();
    EXPECT_EQ(alarmFlags, alarmMap | alarmVolts | alarmFuelPressure | alarmAnalogSlot(0) | alarmAnalogSlot(1) |
                              alarmAnalogSlot(2) | alarmAnalogSlot(3));
}

}  // namespace
