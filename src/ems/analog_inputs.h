// The four analog inputs (slot 0 oil temperature, 1 oil pressure, 2 AUX 1, 3 AUX 2 by their
// default use), each read as a pressure, temperature, current or generic sender by its input
// mode, and the fuel pressure and main current inputs.
#pragma once
#include <cstdint>

#include "records/records.h"

constexpr uint8_t analogSlots = 4;

// Input modes of the slots (oilTempInputMode, oilPressInputMode, aux1InputMode, aux2InputMode).
enum : uint8_t { inputOff = 0, inputPressure = 1, inputTemperature = 2, inputCurrent = 3, inputGeneric = 4 };

extern uint16_t analogReading[analogSlots];     // the raw reading each slot used this frame, ADC counts
extern int16_t pressure[analogSlots];           // in the channel's unit: tenths of bar, psi or tenths of psi
extern int16_t temperature[analogSlots];        // in engineTempUnit (a USER table's values as they stand)
extern int16_t temperatureCelsius[analogSlots];  // the same before the Fahrenheit conversion
extern int16_t currentTenths[analogSlots];      // tenths of an ampere
extern int16_t current[analogSlots];            // whole amperes
extern int16_t generic[analogSlots];            // in the channel's own units
extern int16_t fuelPressure;                    // unit as for pressure
extern int16_t mainCurrentTenths;               // main shunt, tenths of an ampere
extern int16_t mainCurrent;                     // main shunt, whole amperes

// The input mode of slot 0..3; a slot beyond 3, or a mode outside 1..4, is OFF.
uint8_t analogInputMode(uint8_t slot);

// One slot in one mode, with its channel record of that kind: the value, its min/max record and
// the slot's alarm bit. A slot beyond 3 is ignored.
void processPressureChannel(uint8_t slot, const PressureChannel& channel);
void processTemperatureChannel(uint8_t slot, const TemperatureChannel& channel);
void processCurrentChannel(uint8_t slot, const CurrentChannel& channel);
void processGenericChannel(uint8_t slot, const GenericChannel& channel);

// Once per frame for each slot 0..3: the processing of its input mode with the slot's own
// channel record; a slot in any other mode (OFF) keeps its values and has its alarm held clear.
void processAnalogInput(uint8_t slot);

// Fuel pressure (a pressure sender read with the curves of the non-oil inputs) and the main
// ammeter, each with its min/max record and alarm.
void processFuelPressure();
void processMainCurrent();
