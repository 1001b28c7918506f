// Fuel flow: the flows of the two flow senders (or injector duty inputs, or the ECU), and every
// four seconds the fuel used, taken from the calculated tanks and added to the totals.
//
// Calculated tank contents (tank1Level, tank2Level) and the totals (fuelTotal1, fuelTotal2) are
// kept in counts of the flow sender; K' (pulsesPerVolumeUnit) is its counts per volume unit (a
// litre or a US gallon by FUEL UNIT). K' counts make one level unit (a litre, or a tenth of a
// litre or of a gallon), except in a calculated tank in gallon units, which holds K' counts per
// gallon. The helpers below convert.
#pragma once
#include <cstdint>

extern uint16_t fuelFlow1;        // flow 1, tenths of the volume unit per hour
extern uint16_t fuelFlow2;        // flow 2, likewise
extern uint32_t flowPeriod;       // flow measurement period; flows are measured while it is 1..99999
extern uint8_t fuelStepDue;       // 1 when four seconds of flow wait to be counted by the next frame
extern uint8_t fuelStepCounter;   // slow blocks (seconds) since the last fuel step was marked
extern int32_t fuelUsedUnits1;    // fuelTotal1 in level units at the last fuel step
extern int32_t fuelUsedUnits2;    // fuelTotal2 in level units at the last fuel step

constexpr uint32_t flowPeriodPowerOn = 10000;  // the period the unit measures with: inputs are pulses per second
constexpr uint8_t fuelStepSlowBlocks = 4;       // slow blocks of flow one fuel step counts
// Tenths per hour over the measurement period: a flow is flowPerPeriod / flowPeriod x input / K'.
constexpr uint64_t flowPerPeriod = 360000000;

// The tick's slow block: every fourth one marks a fuel step for the next frame.
void countFuelTime();

// Once per frame, after RPM 1: the flows; on a marked frame the fuel used of four seconds, taken
// from the calculated tanks and added to the totals; the calculated tanks' levels; range and
// endurance; saveFuelData when a calculated tank or the fuel used changed.
void processFuel();

// K': counts of flow sender 1 or 2 (any other number reads as 2) per volume unit, from its
// K-FACTOR (pulses per litre), times 10 for INJECTOR mode, times 3.7854 for gallon units. 0 when
// the K-FACTOR is 0: that sender then measures nothing and counts nothing.
uint32_t pulsesPerVolumeUnit(uint8_t sender);

// 1 for the gallon units (GAL/SM, GAL/NM, GAL/KM); a FUEL UNIT beyond the six reads as litres.
bool fuelInGallons();
// 1 when tank levels, sizes and fuel used are shown in tenths (gallon units, or litres at 0.1L).
bool fuelLevelsInTenths();

// The counts of a tank level for a calculated tank (the FUEL REFILL entry): level x K', / 10 in
// gallon units; held within 0..INT32_MAX.
int32_t levelToCounts(uint8_t sender, int32_t level);
// The level units shown for a calculated tank's counts, rounded, limited to the tank size of the
// same number; 0 when K' is 0. Tank 1 is counted by flow sender 1's K', tank 2 by sender 2's.
int32_t countsToLevel(uint8_t tank, int32_t counts);
// The fuel used of totaliser 1 or 2 in level units (fuelTotalN / K'); 0 when K' is 0.
int32_t fuelUsed(uint8_t sender);
// FUEL TOTALS "RESET": both totals (and the fuel used noted at the last step) to 0, then
// saveFuelData.
void resetFuelTotals();
