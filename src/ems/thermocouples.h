// The twelve thermocouple channels (EGT first, then CHT), the cold junction they are measured
// against, and the lean and cruise tracking of the EGT display.
#pragma once
#include <cstdint>

constexpr uint8_t thermocoupleChannels = 12;

extern int16_t cjcTemperature;                         // cold junction, degrees C
extern int16_t tcTemperature[thermocoupleChannels];    // channel temperatures in engineTempUnit
extern int16_t leanReference[thermocoupleChannels];    // per channel: reference (peak) temperature
extern int16_t leanDelta[thermocoupleChannels];        // present temperature minus the reference
extern int16_t leanPeakOrder[thermocoupleChannels];    // order 1, 2, ... in which EGT channels peaked; 0 not yet
extern uint8_t leanNextOrder;                          // next peak order to hand out

// Thermocouple types: 1 J, 2 E, anything else K.
enum : uint8_t { thermocoupleK = 0, thermocoupleJ = 1, thermocoupleE = 2 };

// Voltage of a junction at a temperature (whole degrees C), microvolts, from the type's table;
// beyond its ends along the end intervals.
int32_t thermocoupleMicrovolts(int32_t celsius, uint8_t type);
// Hot-junction temperature of a voltage measured against the cold junction at cjcTemperature,
// tenths of a degree C.
int32_t thermocoupleTemperature(int32_t microvolts, uint8_t type);

// The channel groups, bounded to the twelve channels whatever the settings hold: EGT channels
// 0..egtCount()-1, then chtCount() CHT channels.
uint8_t egtCount();
uint8_t chtCount();

// Once per frame, before the channels: the cold junction from its input.
void processCjc();
// Once per frame for each channel 0..11: its temperature (from the selected ECU lane, the NTC
// probes on the AUX inputs or the thermocouple), its maximum record, the EGT/CHT alarm over all
// channels, and the lean and cruise tracking.
void processThermocouple(uint8_t channel);

// LEAN MODE on: the present temperatures become the references, the peaks start again; cruise
// mode ends. CRUISE MODE on: the present temperatures become the references; lean mode ends.
void startLeanMode();
void startCruiseMode();
