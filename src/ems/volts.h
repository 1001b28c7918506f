// The bus voltage, measured by the engine processing each frame.
#pragma once
#include <cstddef>
#include <cstdint>

extern uint16_t volts;           // bus voltage, 0.1 V; 0 from program start until the volts step measures it
extern uint32_t voltsFilterSum;  // four times the filtered reading, ADC counts

// Once per frame: the filtered volts input (or the selected ECU lane's supply voltage), its
// min/max record and its alarm.
void processVolts();

// "%.1f" of the bus voltage.
void formatVolts(char* text, size_t size);
// valueAlarm beyond a volts alarm limit, valueCaution beyond a caution limit, else valueNormal.
uint8_t voltsState();
