#include "ems/fuel_flow.h"

#include "ems/ecu_data.h"
#include "ems/fuel_range.h"
#include "ems/fuel_tanks.h"
#include "records/fuel_arrangement.h"
#include "records/numeric.h"
#include "records/persistence.h"
#include "records/sensor_inputs.h"
#include "records/setting_choices.h"
#include "records/working_state.h"

uint16_t fuelFlow1;
uint16_t fuelFlow2;
uint32_t flowPeriod;
uint8_t fuelStepDue;
uint8_t fuelStepCounter;
int32_t fuelUsedUnits1;
int32_t fuelUsedUnits2;

enum : uint8_t { flowSenderMode = 0, injectorMode = 1 };
enum : uint8_t { dualFlow = 0, differentialFlow = 1 };  // any other dualFlowMode sums the flows
enum : uint8_t { ecuUlPower = 2 };

static constexpr int64_t injectorFullDuty = 1000;

bool fuelInGallons() { return fuelUnitIndex() % 2 == 1; }
static bool gallons() { return fuelInGallons(); }

bool fuelLevelsInTenths() { return gallons() || unitSettings.tankLitreResolution == 1; }

uint32_t pulsesPerVolumeUnit(uint8_t sender) {
    uint64_t k = sender == 1 ? unitSettings.flow1KFactor : unitSettings.flow2KFactor;
    if (unitSettings.fuelFlowMode == injectorMode) k *= 10;
    if (gallons()) k = k * 37854 / 10000;  // 64 bits: K 60000 in injector mode passes 32 bits here
    return (uint32_t)k;
}

int32_t levelToCounts(uint8_t sender, int32_t level) {
    int64_t counts = (int64_t)(level < 0 ? 0 : level) * pulsesPerVolumeUnit(sender);
    if (gallons()) counts /= 10;
    return saturateInt32(counts);
}

int32_t countsToLevel(uint8_t tank, int32_t counts) {
    uint32_t k = pulsesPerVolumeUnit(tank);
    if (k == 0) return 0;
    int64_t tenths = (int64_t)(counts < 0 ? 0 : counts) * (gallons() ? 100 : 10) / k;
    int64_t level = (tenths + 5) / 10;
    int32_t size = tankSize(tank);
    return level > size ? size : (int32_t)level;
}

int32_t fuelUsed(uint8_t sender) {
    uint32_t k = pulsesPerVolumeUnit(sender);
    return k == 0 ? 0 : (int32_t)(sender == 1 ? fuelTotal1 / (int64_t)k : fuelTotal2 / (int64_t)k);
}

void resetFuelTotals() {
    fuelTotal1 = 0;
    fuelTotal2 = 0;
    fuelUsedUnits1 = fuelUsedUnits2 = 0;
    saveFuelData();
}

void countFuelTime() {
    if (++fuelStepCounter < fuelStepSlowBlocks) return;
    fuelStepCounter = 0;
    fuelStepDue = 1;
}

// An injector's duty (0..1000), inverted for HIGH sensitivity; beyond full duty no reading.
static uint16_t injectorInput(uint16_t duty) {
    if (duty > injectorFullDuty) return 0;
    return unitSettings.injectorSensitivity == 1 ? (uint16_t)(injectorFullDuty - duty) : duty;
}

static uint16_t measuredFlow(uint64_t perPeriod, uint16_t input, uint32_t k) {
    return k == 0 ? 0 : saturateUint16((int64_t)(perPeriod * input / k));
}

// The two flows in tenths of the volume unit per hour: flow 1 from the ECU when it is the
// source, else each from its sender's pulses or its injector's duty.
static void measureFlows(uint32_t k1, uint32_t k2) {
    bool ecuFlow = ecuIsSource();
    if (ecuFlow) {
        int64_t litreTenths = truncateToInt32(selectedEcuLane().fuelFlow * 10.0f);
        fuelFlow1 = saturateUint16(gallons() ? litreTenths * 10000 / 37854 : litreTenths);
    }
    uint16_t in1 = sensorInputs.flow1Raw, in2 = sensorInputs.flow2Raw;
    if (unitSettings.fuelFlowMode == injectorMode) {
        in1 = injectorInput(sensorInputs.injector1Raw);
        in2 = injectorInput(sensorInputs.injector2Raw);
    }
    uint32_t period = flowPeriod;
    uint64_t perPeriod = period > 0 && period < 100000 ? flowPerPeriod / period : 0;
    fuelFlow2 = measuredFlow(perPeriod, in2, k2);
    // A UL POWER link would supply flow 1 itself.
    if (!ecuFlow && unitSettings.ecuType != ecuUlPower) fuelFlow1 = measuredFlow(perPeriod, in1, k1);
}

// A calculated tank's new counts: never below 0, and within the record's 32 bits.
static int32_t keptLevel(int64_t counts) { return counts < 0 ? 0 : saturateInt32(counts); }

// The fuel used of a totaliser in level units, noting a change since the last step.
static bool usedChanged(int64_t total, uint32_t k, int32_t& last) {
    if (k == 0) return false;
    int32_t used = (int32_t)(total / (int64_t)k);
    if (used == last) return false;
    last = used;
    return true;
}

// Four seconds of flow taken from the calculated tanks and added to the totals. Returns whether a
// calculated tank or the fuel used changed.
static bool countFuelStep(uint32_t k1, uint32_t k2) {
    // Counts of one step: K' x flow (tenths per hour) over 4 s is K' x flow / 9000 volume units;
    // tanks kept in tenths of a litre count ten times as many.
    int64_t perStep = !gallons() && unitSettings.tankLitreResolution == 1 ? 900 : 9000;
    int64_t u1 = (int64_t)k1 * fuelFlow1 / perStep;
    int64_t u2 = (int64_t)k2 * fuelFlow2 / perStep;
    if (fuelArrangement == 14) {  // one flow sender feeds both tanks
        if (unitSettings.flow1On != 0) u2 = u1;
        else u1 = u2;
    }
    uint8_t mode = unitSettings.dualFlowMode;
    uint8_t mode1 = unitSettings.tank1Mode, mode2 = unitSettings.tank2Mode;
    bool changed = false;

    // Tank 1 feeds flow 1; flow 2 returns to it (DIFFERENTIAL) or leaves it too.
    if (mode1 == tankCalculated && k1 != 0) {
        int64_t w2 = (int64_t)k1 * fuelFlow2 / perStep;
        int64_t counts = tank1Level;
        if (fuelArrangement == 11 && mode2 == tankSender) {
            if (mode == differentialFlow) counts = counts - u1 + w2;
            else if (mode != dualFlow) counts = counts - u1 - w2;
        } else {
            counts -= u1;
            if (fuelArrangement == 12) counts += mode == differentialFlow ? w2 : -w2;
        }
        int32_t kept = keptLevel(counts);
        changed |= kept != tank1Level;
        tank1Level = kept;
    }

    // Totals, in tenths of a gallon in gallon units.
    int64_t totalScale = gallons() ? 10 : 1;
    fuelTotal1 = saturateInt32((int64_t)fuelTotal1 + u1 * totalScale);
    fuelTotal2 = saturateInt32((int64_t)fuelTotal2 + u2 * totalScale);
    changed |= usedChanged(fuelTotal1, k1, fuelUsedUnits1);

    // Tank 2 feeds flow 2, or takes the return of flow 1's tank.
    if (mode2 == tankCalculated && k2 != 0) {
        int64_t w1 = (int64_t)k2 * fuelFlow1 / perStep;
        int64_t counts = tank2Level;
        if (fuelArrangement == 11 && mode1 == tankSender) {
            if (mode == differentialFlow) counts = counts + u2 - w1;
            else if (mode != dualFlow) counts = counts - u2 - w1;
        } else if (fuelArrangement == 13) {
            counts = mode == differentialFlow ? counts - w1 + u2 : counts - w1 - u2;
        } else {
            counts -= u2;
        }
        int32_t kept = keptLevel(counts);
        changed |= kept != tank2Level;
        tank2Level = kept;
    }
    changed |= usedChanged(fuelTotal2, k2, fuelUsedUnits2);
    return changed;
}

void processFuel() {
    uint32_t k1 = pulsesPerVolumeUnit(1), k2 = pulsesPerVolumeUnit(2);
    measureFlows(k1, k2);

    bool changed = false;
    if (fuelStepDue) {
        fuelStepDue = 0;
        changed = countFuelStep(k1, k2);
    }
    // Every frame, so that a refill shows at once.
    if (unitSettings.tank1Mode == tankCalculated && k1 != 0) fuelLevel1 = (uint16_t)countsToLevel(1, tank1Level);
    if (unitSettings.tank2Mode == tankCalculated && k2 != 0) fuelLevel2 = (uint16_t)countsToLevel(2, tank2Level);

    computeFuelRange();
    if (changed) saveFuelData();
}
