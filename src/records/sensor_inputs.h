// The raw readings of the engine sensors as the simulated sensor panel delivers them; the engine
// processing reads them every frame.
#pragma once
#include <cstdint>

// Raw engine readings in the units the sensor hardware delivers.
struct SensorInputs {
    uint16_t rpm1Raw;          // RPM 1 pulse rate, pulses per minute
    uint16_t rpm2Raw;          // RPM 2 pulse input (sensor information page only)
    int16_t tcRaw[12];         // thermocouples, degrees C above the cold junction
    uint16_t flow1Raw;         // fuel flow sender 1 pulses
    uint16_t flow2Raw;         // fuel flow sender 2 pulses
    uint16_t injector1Raw;     // injector duty input 1
    uint16_t injector2Raw;     // injector duty input 2
    uint16_t analogRaw[4];     // analog inputs 1..4, ADC counts
    uint16_t analogAuxRaw;     // spare analog reading, ADC counts
    uint16_t tank1Raw;         // tank sender 1, ADC counts
    uint16_t tank2Raw;         // tank sender 2, ADC counts
    uint16_t voltsRaw;         // supply voltage, ADC counts
    int16_t cjcRaw;            // cold-junction temperature, degrees C
    uint16_t mapRaw;           // manifold pressure sensor, ADC counts
    uint16_t fuelPressureRaw;  // fuel pressure sender, ADC counts
    uint16_t currentRaw;       // main current shunt amplifier, ADC counts
};

extern SensorInputs sensorInputs;  // all zero until a control moves
