// The two fuel tanks: a tank is measured by a resistive sender through a six-point calibration,
// calculated from the flow (the fuel flow step fills those), or off.
#pragma once
#include <cstdint>

// Level units: whole litres, or tenths of a litre (TANK LITRE RESOLUTION 0.1L) or of a gallon.
extern uint16_t fuelLevel1;         // tank 1 contents shown, level units
extern uint16_t fuelLevel2;         // tank 2 contents shown, level units
extern uint8_t tank1SenderFault;    // 1 while sender 1 reads above 4000 counts (open circuit)
extern uint8_t tank2SenderFault;    // 1 while sender 2 reads above 4000 counts
extern uint32_t tankFilterSum1;     // sender 1 filter: the filtered reading times 2, 8 or 32 (LOW, MEDIUM, HIGH)
extern uint32_t tankFilterSum2;     // sender 2 filter, likewise

constexpr uint16_t tankSenderFailed = 4000;  // a sender reading above this is an open circuit

// Once per frame each, after the thermocouples: a SENDER tank's level from its filtered reading,
// and the tank's low-level alarm (for a calculated tank on the level of the frame before).
void processTank1();
void processTank2();

// The tank size of tank 1 or 2 (any other number reads as 2) in level units; a negative size
// from a recalled settings image counts as 0.
int32_t tankSize(uint8_t tank);

// The level of a sender reading on a six-point calibration (the readings at 0, 20, 40, 60, 80 and
// 100 % of the tank), rising or falling with the fuel; 0..size, never beyond.
int32_t senderLevel(int64_t reading, const int16_t (&calibration)[6], int32_t size);
