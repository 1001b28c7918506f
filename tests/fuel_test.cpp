// Fuel: the tank senders and their filters, the flows, the four-second fuel step over the
// calculated tanks and totals, range, endurance and the fuel at the waypoint, the helpers the
// fuel overlays use, and settings images that hold anything.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <random>
#include <vector>

#include "airdata/airdata.h"
#include "engine_fixture.h"
#include "host/tick.h"
#include "host/unit.h"
#include "nav/gps_state.h"
#include "nav/leg_progress.h"
#include "nav/navigation.h"
#include "platform/time_base.h"
#include "records/working_state.h"

namespace {

constexpr uint8_t sender = 0, calculated = 1, off = 2;
constexpr uint8_t dual = 0, differential = 1, summation = 2;
constexpr uint8_t litreSm = 0, galSm = 1, litreNm = 2, galNm = 3, litreKm = 4;

// Record fields are read by value (unary plus), never bound by reference.
class Fuel : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        navActive = 0;
        distanceKm = 0;
        trueAirspeedMph = gpsSpeedMph = 0;
        gpsPositionValid = 0;
    }
    void TearDown() override { navActive = 0; }
    static void repeat(void (*step)(), int frames) {
        for (int i = 0; i < frames; i++) step();
    }
    static void setTank1(const int16_t* calibration, int16_t size, uint8_t filter) {
        std::memcpy(unitSettings.tank1Calibration, calibration, sizeof unitSettings.tank1Calibration);
        unitSettings.tank1Size = size;
        unitSettings.tank1Filter = filter;
    }
    // Fuel settings as a setup page leaves them: the arrangement derived again.
    static void arrange(uint8_t flow1On, uint8_t flow2On, uint8_t tank1, uint8_t tank2, uint8_t mode) {
        unitSettings.flow1On = flow1On;
        unitSettings.flow2On = flow2On;
        unitSettings.tank1Mode = tank1;
        unitSettings.tank2Mode = tank2;
        unitSettings.dualFlowMode = mode;
        deriveFuelArrangement();
    }
    // One frame that counts four seconds of flow.
    static void fuelStep() {
        fuelStepDue = 1;
        processFuel();
    }
};

const int16_t falling[6] = {809, 680, 520, 427, 356, 251};  // the default: the reading falls as the tank fills
const int16_t rising[6] = {100, 200, 300, 400, 500, 600};

TEST_F(Fuel, SenderLevelOnRisingAndFallingCalibrations) {
    const int16_t belowZero[6] = {-300, -100, 100, 300, 500, 700};  // calibration words are signed
    const int16_t equalSteps[6] = {100, 100, 300, 300, 500, 500};
    const int16_t flat[6] = {400, 400, 400, 400, 400, 400};
    const int16_t fallingSteps[6] = {500, 500, 500, 400, 400, 400};
    struct {
        const int16_t* calibration;
        int16_t size;
        uint16_t reading;
        uint16_t level;
    } cases[] = {
        {falling, 45, 600, 13},  {falling, 45, 809, 0},   {falling, 45, 900, 0},   {falling, 45, 251, 45},
        {falling, 45, 0, 45},    {falling, 45, 680, 9},   {falling, 45, 300, 40},  {falling, 45, 4095, 0},
        {falling, 1000, 600, 300},
        {rising, 50, 350, 25},   {rising, 50, 100, 0},    {rising, 50, 50, 0},     {rising, 50, 600, 50},
        {rising, 50, 700, 50},   {rising, 50, 150, 5},    {rising, 50, 599, 49},   {rising, 999, 350, 498},
        {rising, 0, 350, 0},     {rising, -5, 350, 0},    {rising, -5, 700, 0},    // a negative size holds nothing
        {belowZero, 50, 0, 15},  {belowZero, 50, 65535, 50},
        {equalSteps, 50, 200, 15}, {equalSteps, 50, 300, 30}, {equalSteps, 50, 100, 0}, {equalSteps, 50, 500, 50},
        {flat, 45, 400, 0},      {flat, 45, 399, 45},
        {fallingSteps, 45, 450, 22}, {fallingSteps, 45, 500, 0}, {fallingSteps, 45, 400, 45},
    };
    unitSettings.tank1Filter = 0;  // NONE
    for (auto& c : cases) {
        std::memcpy(unitSettings.tank1Calibration, c.calibration, sizeof unitSettings.tank1Calibration);
        unitSettings.tank1Size = c.size;
        sensorInputs.tank1Raw = c.reading;
        processTank1();
        EXPECT_EQ(fuelLevel1, c.level) << c.calibration[0] << ".." << c.calibration[5] << " size " << c.size
                                       << " reading " << c.reading;
    }
}

TEST_F(Fuel, SenderFiltersSettleFromAZeroSum) {
    // The filters close a half, an eighth or a thirty-second of the gap each frame and, truncating,
    // settle one count below the reading.
    struct {
        const int16_t* calibration;
        int16_t size;
        uint16_t reading;
        uint8_t filter;
        uint16_t first, settled;
    } cases[] = {
        {falling, 45, 600, 0, 13, 13}, {falling, 45, 600, 1, 40, 13}, {falling, 45, 600, 2, 45, 13},
        {falling, 45, 600, 3, 45, 13}, {falling, 45, 600, 9, 13, 13},  // beyond HIGH: NONE
        {rising, 50, 350, 0, 25, 25},  {rising, 50, 350, 1, 7, 24},    {rising, 50, 350, 3, 0, 24},
    };
    for (auto& c : cases) {
        setTank1(c.calibration, c.size, c.filter);
        tankFilterSum1 = 0;
        sensorInputs.tank1Raw = c.reading;
        processTank1();
        EXPECT_EQ(fuelLevel1, c.first) << "filter " << +c.filter << " reading " << c.reading;
        repeat(processTank1, 400);
        EXPECT_EQ(fuelLevel1, c.settled) << "filter " << +c.filter << " reading " << c.reading;
        if (c.filter == 0 || c.filter > 3) {
            EXPECT_EQ(tankFilterSum1, 0u);
        }
    }
    // Tank 2 has its own filter and sum.
    unitSettings.tank2Mode = sender;
    unitSettings.tank2Filter = 2;
    sensorInputs.tank2Raw = 600;
    repeat(processTank2, 400);
    EXPECT_EQ(fuelLevel2, 13);
    EXPECT_EQ(tankFilterSum2 / 8, 599u);
    // A sum set from outside can be anything: the filter closes the gap from it without wrapping
    // (7 / 8 of the sum, plus the reading).
    tankFilterSum2 = UINT32_MAX;
    processTank2();
    EXPECT_EQ(tankFilterSum2, 3758096983u);
    EXPECT_EQ(fuelLevel2, 0);
}

TEST_F(Fuel, SenderFaultAndTheTanksThatHaveNoSender) {
    unitSettings.tank1Filter = 0;
    struct {
        uint8_t mode;
        uint16_t reading;
        uint8_t fault;
        uint16_t level;
    } cases[] = {
        {sender, 4000, 0, 0}, {sender, 4001, 1, 0}, {sender, 65535, 1, 0}, {sender, 251, 0, 45},
        {calculated, 4095, 0, 77}, {off, 4095, 0, 77}, {7, 4095, 0, 77},  // no sender: the level stays
    };
    for (auto& c : cases) {
        unitSettings.tank1Mode = c.mode;
        sensorInputs.tank1Raw = c.reading;
        fuelLevel1 = 77;
        tank1SenderFault = 1;
        processTank1();
        EXPECT_EQ(tank1SenderFault, c.fault) << "mode " << +c.mode << " reading " << c.reading;
        EXPECT_EQ(fuelLevel1, c.level) << "mode " << +c.mode << " reading " << c.reading;
    }
}

TEST_F(Fuel, LowLevelAlarmsOfBothTanks) {
    // Low alarm 10 with the default falling calibration: 680 reads 9, 660 reads 10.
    struct {
        const char* name;
        uint8_t mode, alarmOn;
        uint16_t reading, levelBefore;
        bool raised;
    } cases[] = {
        {"sender below the limit", sender, 1, 680, 0, true},
        {"sender at the limit", sender, 1, 660, 0, false},
        {"alarm off", sender, 0, 680, 0, false},
        {"calculated, on the level of the frame before", calculated, 1, 0, 9, true},
        {"calculated at the limit", calculated, 1, 0, 10, false},
        {"tank off", off, 1, 680, 0, false},
        {"a mode beyond OFF", 5, 1, 680, 0, false},
    };
    unitSettings.tank1Filter = unitSettings.tank2Filter = 0;
    for (auto& c : cases) {
        for (uint8_t tank : {1, 2}) {
            uint32_t bit = tank == 1 ? alarmFuelLevel1 : alarmFuelLevel2;
            const uint32_t other = 0x80000000;
            alarmFlags = alarmAcknowledged = other | bit;  // raised before and acknowledged
            if (tank == 1) {
                unitSettings.tank1Mode = c.mode;
                unitSettings.tank1LowAlarmOn = c.alarmOn;
                sensorInputs.tank1Raw = c.reading;
                fuelLevel1 = c.levelBefore;
                processTank1();
            } else {
                unitSettings.tank2Mode = c.mode;
                unitSettings.tank2LowAlarmOn = c.alarmOn;
                sensorInputs.tank2Raw = c.reading;
                fuelLevel2 = c.levelBefore;
                processTank2();
            }
            EXPECT_EQ(alarmFlags, c.raised ? other | bit : other) << c.name << ", tank " << +tank;
            EXPECT_EQ(alarmAcknowledged, c.raised ? other | bit : other) << c.name << ", tank " << +tank;
        }
    }
}

TEST_F(Fuel, FlowsFromSendersAndInjectors) {
    struct {
        const char* name;
        uint8_t unit, mode, sensitivity;
        uint16_t kFactor, input;
        uint32_t perUnit;
        uint16_t flow;
    } cases[] = {
        {"sender, litres", litreSm, 0, 0, 7000, 35, 7000, 180},
        {"sender, gallons", galSm, 0, 0, 7000, 35, 26497, 47},
        {"injector LOW", litreSm, 1, 0, 7000, 400, 70000, 205},
        {"injector HIGH reads 1000 - duty", litreSm, 1, 1, 7000, 400, 70000, 308},
        {"injector LOW, full duty", litreNm, 1, 0, 7000, 1000, 70000, 514},
        {"injector HIGH, full duty", litreNm, 1, 1, 7000, 1000, 70000, 0},
        {"injector LOW above full duty", litreSm, 1, 0, 7000, 1200, 70000, 0},
        {"injector HIGH above full duty", litreSm, 1, 1, 7000, 1200, 70000, 0},
        {"injector K 60000 in gallons: K' past 32 bits on the way", galNm, 1, 0, 60000, 1000, 2271240, 15},
        {"65535 pulses: held at 65535", litreSm, 0, 0, 7000, 65535, 7000, 65535},
        {"K 0 measures nothing", litreSm, 0, 0, 0, 35, 0, 0},
        {"K 0 in injector gallons", galSm, 1, 0, 0, 400, 0, 0},
        {"a flow mode beyond INJECTOR: sender", litreSm, 7, 0, 7000, 35, 7000, 180},
        {"a fuel unit beyond GAL/KM: litres", 9, 0, 0, 7000, 35, 7000, 180},
    };
    for (auto& c : cases) {
        unitSettings.fuelUnit = c.unit;
        unitSettings.fuelFlowMode = c.mode;
        unitSettings.injectorSensitivity = c.sensitivity;
        unitSettings.flow1KFactor = unitSettings.flow2KFactor = c.kFactor;
        sensorInputs.flow1Raw = sensorInputs.flow2Raw = c.mode == 1 ? 9999 : c.input;
        sensorInputs.injector1Raw = sensorInputs.injector2Raw = c.mode == 1 ? c.input : 9999;
        processFuel();
        EXPECT_EQ(pulsesPerVolumeUnit(1), c.perUnit) << c.name;
        EXPECT_EQ(pulsesPerVolumeUnit(2), c.perUnit) << c.name;
        EXPECT_EQ(fuelFlow1, c.flow) << c.name;
        EXPECT_EQ(fuelFlow2, c.flow) << c.name;
    }
}

TEST_F(Fuel, FlowPeriodAndEcuSources) {
    sensorInputs.flow1Raw = sensorInputs.flow2Raw = 35;
    struct {
        uint32_t period;
        uint16_t flow;
    } periods[] = {{10000, 180}, {99999, 18}, {100000, 0}, {0, 0}, {1, 65535}, {UINT32_MAX, 0}};
    for (auto& p : periods) {
        flowPeriod = p.period;
        processFuel();
        EXPECT_EQ(fuelFlow1, p.flow) << p.period;
        EXPECT_EQ(fuelFlow2, p.flow) << p.period;
    }
    flowPeriod = flowPeriodPowerOn;

    // ROTAX 912iS connected DIRECT: flow 1 is the selected lane's, in litres per hour.
    unitSettings.ecuType = 1;
    unitSettings.ecuConnect = 1;
    struct {
        uint8_t unit, lane;
        float flowA, flowB;
        uint16_t flow;
    } lanes[] = {
        {litreSm, 0, 18.0f, 30.0f, 180}, {litreSm, 1, 18.0f, 30.0f, 300}, {galSm, 0, 18.0f, 0, 47},
        {litreSm, 0, -5.0f, 0, 0},       {litreSm, 0, NAN, 0, 0},         {litreSm, 0, 1e9f, 0, 65535},
    };
    for (auto& l : lanes) {
        unitSettings.fuelUnit = l.unit;
        unitSettings.ecuLane = l.lane;
        ecuLaneA.fuelFlow = l.flowA;
        ecuLaneB.fuelFlow = l.flowB;
        processFuel();
        EXPECT_EQ(fuelFlow1, l.flow) << l.flowA << " / " << l.flowB << " lane " << +l.lane;
        EXPECT_EQ(fuelFlow2, l.unit == galSm ? 47 : 180);  // flow 2 from its sender still
    }
    // A UL POWER link supplies flow 1 itself: the sender does not overwrite it.
    unitSettings.ecuType = 2;
    unitSettings.fuelUnit = litreSm;
    fuelFlow1 = 123;
    processFuel();
    EXPECT_EQ(fuelFlow1, 123);
    EXPECT_EQ(fuelFlow2, 180);
}

// Counts of one fuel step (four seconds) with K 3600 and flows of 20.0 and 5.0 L/hr: 80 and 20 in
// whole litres, ten times that at 0.1L; in gallons the flows are 5.2 and 1.3 G/hr, 78 and 19
// counts. A return of 5.0 into a feed of 20.0 takes 60 (15.0 L/hr), both leaving 100.
int32_t stepCounts(int32_t litres, int unit) {
    if (unit == 0 || litres == 0) return litres;
    if (unit == 1) return litres * 10;
    int32_t sign = litres < 0 ? -1 : 1;
    switch (litres * sign) {
    case 80: return 78 * sign;
    case 20: return 19 * sign;
    case 60: return 59 * sign;
    case 100: return 97 * sign;
    }
    ADD_FAILURE() << "no gallon count for " << litres;
    return 0;
}

TEST_F(Fuel, OneFuelStepPerArrangementAndFlowMode) {
    struct {
        const char* name;
        uint8_t flow1On, flow2On, tank1, tank2, mode;
        uint8_t arrangement;
        int32_t tank1Change, tank2Change, total1, total2;  // in the counts of whole litres
    } cases[] = {
        {"flow 1, tank 1", 1, 0, calculated, off, dual, 0, -80, 0, 80, 0},
        {"flow 2, tank 2", 0, 1, off, calculated, dual, 1, 0, -20, 0, 20},
        {"two flows, two tanks, DUAL", 1, 1, calculated, calculated, dual, 10, -80, -20, 80, 20},
        {"DIFFERENTIAL, return to calculated tank 1", 1, 1, calculated, sender, differential, 11, -60, 0, 80, 20},
        {"SUMMATION, tank 1 calculated", 1, 1, calculated, sender, summation, 11, -100, 0, 80, 20},
        {"DIFFERENTIAL, return to calculated tank 2", 1, 1, sender, calculated, differential, 11, 0, -60, 80, 20},
        {"SUMMATION, tank 2 calculated", 1, 1, sender, calculated, summation, 11, 0, -100, 80, 20},
        {"DIFFERENTIAL, both calculated", 1, 1, calculated, calculated, differential, 11, -80, -20, 80, 20},
        {"DIFFERENTIAL, tank 1 only", 1, 1, calculated, off, differential, 12, -60, 0, 80, 20},
        {"SUMMATION, tank 1 only", 1, 1, calculated, off, summation, 12, -100, 0, 80, 20},
        {"DIFFERENTIAL, tank 2 only", 1, 1, off, calculated, differential, 13, 0, -60, 80, 20},
        {"SUMMATION, tank 2 only", 1, 1, off, calculated, summation, 13, 0, -100, 80, 20},
        {"flow 1 feeds two calculated tanks", 1, 0, calculated, calculated, dual, 14, -80, -80, 80, 80},
        {"flow 1 feeds a calculated and a sender tank", 1, 0, calculated, sender, dual, 14, -80, 0, 80, 80},
        {"flow 2 feeds a calculated and a sender tank", 0, 1, calculated, sender, dual, 14, -20, 0, 20, 20},
    };
    const char* units[] = {"whole litres", "0.1 L", "gallons"};
    for (int unit = 0; unit < 3; unit++) {
        for (auto& c : cases) {
            SetUp();
            unitSettings.fuelUnit = unit == 2 ? galSm : litreSm;
            unitSettings.flow1KFactor = unitSettings.flow2KFactor = 3600;
            arrange(c.flow1On, c.flow2On, c.tank1, c.tank2, c.mode);
            unitSettings.tankLitreResolution = unit == 1 ? 1 : 0;
            sensorInputs.flow1Raw = c.flow1On ? 20 : 0;
            sensorInputs.flow2Raw = c.flow2On ? 5 : 0;
            tank1Level = tank2Level = 1000000;
            processFuel();  // no step marked: flows only
            EXPECT_EQ(+tank1Level, 1000000) << c.name;
            EXPECT_EQ(+fuelTotal1, 0) << c.name;
            fuelStep();
            EXPECT_EQ(fuelArrangement, c.arrangement) << c.name;
            EXPECT_EQ(fuelStepDue, 0) << c.name;
            EXPECT_EQ(+tank1Level - 1000000, stepCounts(c.tank1Change, unit)) << c.name << " in " << units[unit];
            EXPECT_EQ(+tank2Level - 1000000, stepCounts(c.tank2Change, unit)) << c.name << " in " << units[unit];
            int32_t totalScale = unit == 2 ? 10 : 1;  // totals count tenths of a gallon
            EXPECT_EQ(+fuelTotal1, stepCounts(c.total1, unit) * totalScale) << c.name << " in " << units[unit];
            EXPECT_EQ(+fuelTotal2, stepCounts(c.total2, unit) * totalScale) << c.name << " in " << units[unit];
        }
    }
}

TEST_F(Fuel, CalculatedLevelsAndTotalsStayInTheirRecords) {
    unitSettings.flow1KFactor = unitSettings.flow2KFactor = 3600;
    arrange(1, 1, calculated, sender, differential);  // 11: tank 1 takes the return of flow 2
    sensorInputs.flow1Raw = 20;

    // Fewer counts than a step takes: empty, not negative.
    tank1Level = 50;
    fuelStep();
    EXPECT_EQ(+tank1Level, 0);
    EXPECT_EQ(fuelLevel1, 0);
    // A negative level from outside reads as empty and is stored as 0 by the next step.
    tank1Level = -100;
    processFuel();
    EXPECT_EQ(fuelLevel1, 0);
    fuelStep();
    EXPECT_EQ(+tank1Level, 0);
    // A return above the feed fills the tank up to the record's end, not past it.
    sensorInputs.flow1Raw = 0;
    sensorInputs.flow2Raw = 500;  // 500.0 L/hr returned: 2000 counts a step
    tank1Level = INT32_MAX - 5;
    fuelStep();
    EXPECT_EQ(+tank1Level, INT32_MAX);
    EXPECT_EQ(fuelLevel1, 45);  // shown within the tank size
    // Totals add in 64 bits and stop at the record's end.
    sensorInputs.flow1Raw = 20;
    fuelTotal1 = INT32_MAX - 10;
    fuelStep();
    EXPECT_EQ(+fuelTotal1, INT32_MAX);
    fuelStep();
    EXPECT_EQ(+fuelTotal1, INT32_MAX);
}

TEST_F(Fuel, AKFactorOfZeroCountsNothing) {
    arrange(1, 1, calculated, calculated, dual);  // 10
    unitSettings.flow1KFactor = 0;
    unitSettings.flow2KFactor = 3600;
    sensorInputs.flow1Raw = 35;
    sensorInputs.flow2Raw = 5;
    tank1Level = 5000;
    tank2Level = 72000;  // 20 L
    fuelTotal1 = 7;
    fuelLevel1 = 33;
    fuelUsedUnits1 = 4;
    fuelStep();
    EXPECT_EQ(fuelFlow1, 0);
    EXPECT_EQ(+tank1Level, 5000);
    EXPECT_EQ(+fuelTotal1, 7);
    EXPECT_EQ(fuelLevel1, 33);  // no K': the shown level stays
    EXPECT_EQ(fuelUsedUnits1, 4);
    EXPECT_EQ(fuelUsed(1), 0);
    EXPECT_EQ(+tank2Level, 72000 - 20);  // sender 2 counts on
    EXPECT_EQ(fuelLevel2, 20);
}

TEST_F(Fuel, CalculatedTankFollowsRealTime) {
    // 18.0 L/hr from a full 45 L tank: one step every 80 ticks of 50 ms; after an hour, 27 L and 18 L used.
    arrange(1, 0, calculated, off, dual);
    unitSettings.flow1KFactor = 3600;
    sensorInputs.flow1Raw = 18;
    tank1Level = levelToCounts(1, 45);
    slowTickCounter = 0;
    fuelStepCounter = 0;
    int frames = 0;
    for (int32_t tick = 1; tick <= 72000; tick++) {
        Timer1Timer();
        if (fuelStepDue) frames++;
        if (tick % 20 == 0) processEngineChannels();  // frames come far more often in the window
    }
    EXPECT_EQ(frames, 900);
    EXPECT_EQ(fuelFlow1, 180);
    EXPECT_EQ(fuelLevel1, 27);
    EXPECT_EQ(+tank1Level, 27 * 3600);
    EXPECT_EQ(+fuelTotal1, 18 * 3600);
    EXPECT_EQ(fuelUsedUnits1, 18);
    EXPECT_EQ(fuelUsed(1), 18);
}

TEST_F(Fuel, TheTickMarksEveryFourthSlowBlock) {
    slowTickCounter = 0;
    fuelStepCounter = 0;
    std::vector<uint32_t> marks;
    for (uint32_t tick = 1; tick <= 400; tick++) {
        Timer1Timer();
        if (fuelStepDue) {
            marks.push_back(tick);
            fuelStepDue = 0;  // what the next frame does
        }
    }
    EXPECT_EQ(marks, (std::vector<uint32_t>{80, 160, 240, 320, 400}));

    // Marks that no frame took count once: the step is four seconds, not a backlog.
    arrange(1, 0, calculated, off, dual);
    unitSettings.flow1KFactor = 3600;
    sensorInputs.flow1Raw = 20;
    tank1Level = 10000;
    for (int i = 0; i < 3 * 80; i++) Timer1Timer();
    processFuel();
    processFuel();
    EXPECT_EQ(+tank1Level, 10000 - 80);
}

TEST_F(Fuel, RangeEnduranceAndFuelAtTheWaypointBySpeedAndUnit) {
    // Arrangement 0 (flow 1, tank 1 SENDER) with K 3600: the flow is ten times the input. On a
    // leg 161 km long: 100 statute miles, 86 nautical.
    unitSettings.flow1KFactor = unitSettings.flow2KFactor = 3600;
    distanceKm = 161;
    struct {
        const char* name;
        uint8_t unit, resolution, speedSource, gpsValid, speedUnit, leg;
        uint16_t tas, gps, level, input;
        uint16_t range, endurance;
        int32_t atWaypoint;  // 99 where the figure of the frame before stays
    } cases[] = {
        {"TAS, litres and statute miles", litreSm, 0, 0, 1, 0, 1, 100, 120, 60, 18, 333, 200, 42},
        {"GPS ground speed", litreSm, 0, 1, 1, 0, 1, 100, 120, 60, 18, 400, 200, 46},
        {"GPS without a position: TAS", litreSm, 0, 1, 0, 0, 1, 100, 120, 60, 18, 333, 200, 42},
        {"speed OFF: TAS", litreSm, 0, 2, 1, 0, 1, 100, 120, 60, 18, 333, 200, 42},
        {"nautical miles", litreNm, 0, 0, 1, 0, 1, 100, 120, 60, 18, 286, 200, 42},
        {"kilometres", litreKm, 0, 0, 1, 0, 1, 100, 120, 60, 18, 533, 200, 42},
        {"GPS in kilometres", litreKm, 0, 1, 1, 0, 1, 100, 120, 60, 18, 643, 200, 46},
        {"a speed unit other than the fuel's", litreSm, 0, 0, 1, 2, 1, 100, 120, 60, 18, 333, 200, 42},
        {"0.1 L: the same fuel in tenths", litreSm, 1, 0, 1, 0, 1, 100, 120, 600, 18, 333, 200, 420},
        {"gallons (4.7 G/hr)", galSm, 0, 0, 1, 0, 1, 100, 120, 60, 18, 127, 76, 13},
        {"gallons and nautical miles", galNm, 0, 1, 1, 0, 1, 100, 120, 60, 18, 132, 76, 22},
        {"no fuel: an empty tank arrives with less than nothing", litreSm, 0, 0, 1, 0, 1, 100, 120, 0, 18, 0, 0, -18},
        {"no flow: unknown", litreSm, 0, 0, 1, 0, 1, 100, 120, 60, 0, fuelUnknown, fuelUnknown, 60},
        {"standing still", litreSm, 0, 0, 1, 0, 1, 0, 0, 60, 18, 0, 200, 99},
        {"no leg", litreSm, 0, 0, 1, 0, 0, 100, 120, 60, 18, 333, 200, 99},
        {"held below unknown", litreSm, 0, 0, 1, 0, 1, 65535, 120, 65535, 1, fuelRangeLimit, fuelRangeLimit, 65535},
    };
    for (auto& c : cases) {
        unitSettings.fuelUnit = c.unit;
        unitSettings.tankLitreResolution = c.resolution;
        unitSettings.fuelRangeSpeedSource = c.speedSource;
        unitSettings.speedUnit = c.speedUnit;
        gpsPositionValid = c.gpsValid;
        navActive = c.leg;
        trueAirspeedMph = c.tas;
        gpsSpeedMph = c.gps;
        fuelLevel1 = c.level;
        sensorInputs.flow1Raw = c.input;
        fuelAtWaypoint = 99;
        processFuel();
        EXPECT_EQ(fuelRange, c.range) << c.name;
        EXPECT_EQ(fuelEnduranceMinutes, c.endurance) << c.name;
        EXPECT_EQ(fuelAtWaypoint, c.atWaypoint) << c.name;
    }
    EXPECT_EQ(kmToFuelDistance(161), 100u);
    unitSettings.fuelUnit = litreKm;
    EXPECT_EQ(kmToFuelDistance(161), 161u);
}

TEST_F(Fuel, FuelForRangeByArrangement) {
    // Tank 1 holds 30 L, tank 2 20 L; flow 1 is 20.0 L/hr, flow 2 5.0 L/hr; TAS 100 mph.
    unitSettings.flow1KFactor = unitSettings.flow2KFactor = 3600;
    trueAirspeedMph = 100;
    struct {
        const char* name;
        uint8_t flow1On, flow2On, tank1, tank2, mode;
        uint16_t input1, input2;
        uint8_t arrangement;
        uint16_t range, endurance;
    } cases[] = {
        {"flow 1, tank 1", 1, 0, sender, off, dual, 20, 5, 0, 150, 90},
        {"flow 2, tank 2", 0, 1, off, sender, dual, 20, 5, 1, 400, 240},
        {"two flows, two tanks", 1, 1, sender, sender, dual, 20, 5, 10, 200, 120},
        {"DIFFERENTIAL over two sender tanks", 1, 1, sender, sender, differential, 20, 5, 11, 333, 200},
        {"SUMMATION over two sender tanks", 1, 1, sender, sender, summation, 20, 5, 11, 200, 120},
        {"tank 1 calculated: tank 2 only", 1, 1, calculated, sender, differential, 20, 5, 11, 133, 80},
        {"tank 2 calculated: tank 1 only", 1, 1, sender, calculated, differential, 20, 5, 11, 200, 120},
        {"one flow, two sender tanks", 1, 0, sender, sender, dual, 20, 5, 11, 250, 150},
        {"DIFFERENTIAL, tank 1", 1, 1, sender, off, differential, 20, 5, 12, 200, 120},
        {"SUMMATION, tank 1", 1, 1, sender, off, summation, 20, 5, 12, 120, 72},
        {"DIFFERENTIAL, tank 2", 1, 1, off, sender, differential, 20, 5, 13, 133, 80},
        {"one flow, a calculated tank 2 of 20 L", 1, 0, sender, calculated, dual, 20, 5, 14, 250, 150},
        {"return above the feed: no flow, not a wrapped one", 1, 1, sender, off, differential, 5, 20, 12, fuelUnknown,
         fuelUnknown},
        {"no flow sender: no range", 0, 0, sender, sender, dual, 20, 5, 4, 0, 0},
    };
    for (auto& c : cases) {
        arrange(c.flow1On, c.flow2On, c.tank1, c.tank2, c.mode);
        sensorInputs.flow1Raw = c.input1;
        sensorInputs.flow2Raw = c.input2;
        fuelLevel1 = 30;
        fuelLevel2 = 20;
        tank1Level = tank2Level = 20 * 3600;
        processFuel();
        EXPECT_EQ(fuelArrangement, c.arrangement) << c.name;
        EXPECT_EQ(fuelRange, c.range) << c.name;
        EXPECT_EQ(fuelEnduranceMinutes, c.endurance) << c.name;
    }
    // ADD TO RANGE NO leaves a tank's fuel out.
    arrange(1, 1, sender, sender, dual);
    sensorInputs.flow1Raw = 20;
    sensorInputs.flow2Raw = 5;
    unitSettings.tank1AddToRange = 0;
    processFuel();
    EXPECT_EQ(fuelRange, 80);
    EXPECT_EQ(fuelEnduranceMinutes, 48);
}

TEST_F(Fuel, CountsAndLevelsForTheFuelOverlays) {
    arrange(1, 0, calculated, off, dual);
    struct {
        uint8_t unit, resolution;
        int16_t size;
        int32_t level, counts;
    } cases[] = {
        {litreSm, 0, 45, 45, 315000},       // 45 L at 7000 pulses per litre
        {litreSm, 1, 450, 450, 3150000},    // 45.0 L in tenths
        {galSm, 0, 450, 45, 119236},        // 4.5 G at K' 26497
        {litreSm, 0, 45, -3, 0},
        {litreSm, 0, 45, INT32_MAX, INT32_MAX},
    };
    for (auto& c : cases) {
        unitSettings.fuelUnit = c.unit;
        unitSettings.tankLitreResolution = c.resolution;
        unitSettings.tank1Size = c.size;
        EXPECT_EQ(levelToCounts(1, c.level), c.counts) << c.level;
        if (c.level < 0 || c.level > c.size) continue;
        EXPECT_EQ(countsToLevel(1, c.counts), c.level) << c.level;
        // A refill shows at once, without waiting for a fuel step.
        tank1Level = c.counts;
        processFuel();
        EXPECT_EQ(fuelLevel1, c.level) << c.level;
    }
    unitSettings.fuelUnit = litreSm;
    unitSettings.tankLitreResolution = 0;
    unitSettings.tank1Size = 45;
    EXPECT_EQ(countsToLevel(1, 3500), 1);    // half a litre rounds up
    EXPECT_EQ(countsToLevel(1, 3499), 0);
    EXPECT_EQ(countsToLevel(1, 700000), 45);  // limited to the tank
    EXPECT_EQ(countsToLevel(1, -7000), 0);

    fuelTotal1 = 7000 * 12 + 6999;
    fuelTotal2 = 7000 * 3;
    EXPECT_EQ(fuelUsed(1), 12);
    EXPECT_EQ(fuelUsed(2), 3);
    unitSettings.fuelUnit = galSm;  // totals count tenths of a gallon
    fuelTotal1 = 26497 * 47;
    EXPECT_EQ(fuelUsed(1), 47);
    resetFuelTotals();
    EXPECT_EQ(+fuelTotal1, 0);
    EXPECT_EQ(+fuelTotal2, 0);
    EXPECT_TRUE(fuelLevelsInTenths());
}

// Settings recalled from a card can hold anything: a K-factor of 0, a negative tank size, a filter
// past HIGH, calibration readings that repeat. Frames with random inputs and a fuel step each
// stay within bounds (the sanitizer build stops on any overflow or stray read).
TEST_F(Fuel, RecalledSettingsRunClean) {
    std::mt19937 random(14);
    const int16_t repeats[6] = {500, 500, 500, 400, 400, 400};
    for (int round = 0; round < 4; round++) {
        arrange(1, 1, round % 2 ? calculated : sender, calculated, (uint8_t)round);
        unitSettings.flow1KFactor = 0;
        unitSettings.flow2KFactor = (uint16_t)(round * 20000);
        unitSettings.fuelFlowMode = (uint8_t)(round % 2);
        unitSettings.fuelUnit = (uint8_t)(round + 1);
        setTank1(repeats, -5, 9);
        std::memcpy(unitSettings.tank2Calibration, repeats, sizeof repeats);
        unitSettings.tank2Size = INT16_MAX;
        unitSettings.tank2Filter = 255;
        for (int frame = 0; frame < 500; frame++) {
            sensorInputs.flow1Raw = (uint16_t)random();
            sensorInputs.flow2Raw = (uint16_t)random();
            sensorInputs.injector1Raw = (uint16_t)random();
            sensorInputs.injector2Raw = (uint16_t)random();
            sensorInputs.tank1Raw = (uint16_t)random();
            sensorInputs.tank2Raw = (uint16_t)random();
            trueAirspeedMph = (uint16_t)random();
            tank2Level = (int32_t)random();
            processTank1();
            processTank2();
            fuelStep();
            ASSERT_EQ(fuelFlow1, 0);
            ASSERT_EQ(fuelLevel1, 0);  // a negative size holds nothing
            ASSERT_LE(fuelLevel2, INT16_MAX);
            if (pulsesPerVolumeUnit(2) != 0) {
                ASSERT_GE(+tank2Level, 0);  // without K' it is left alone
            }
            ASSERT_EQ(tankFilterSum1, 0u);
            ASSERT_EQ(tankFilterSum2, 0u);
        }
    }
}

}  // namespace
