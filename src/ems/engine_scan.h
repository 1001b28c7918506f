// Which thermocouple channels the engine displays show, and how the scanning displays step
// through them once per slow block; the lean, cruise and ECU fault-list modes of the engine pages.
#pragma once
#include <cstdint>

extern uint8_t egtScanIndex;     // thermocouple channel shown by a scanning EGT display, 0..11
extern uint8_t chtScanIndex;     // thermocouple channel shown by a scanning CHT display, 0..11
extern uint8_t scanPhase;        // group a combined display is stepping: 0 EGT, 1 CHT
extern uint8_t leanMode;         // 1 while the EMS lean mode is on
extern uint8_t cruiseMode;       // 1 while the EMS cruise mode is on
extern uint8_t faultListIndex;   // page of the ECU fault list shown
extern uint8_t faultListCount;   // pages of the ECU fault list
extern uint8_t egtScanTimer;     // slow blocks since the last EGT scan step
extern uint8_t chtScanTimer;     // slow blocks since the last CHT scan step
extern uint8_t scanHoldCounter;  // slow blocks spent in a group that does not scan

// Scan time of index 0..6 in slow blocks; larger indexes read as 6.
uint8_t scanTimeBlocks(uint8_t index);
// The first channel of the CHT group, kept on the twelve thermocouple channels.
uint8_t firstChtChannel();
// One slow block of the scanning displays of a layout: the combined strip of layouts 1 and 4
// steps one group at a time, the engine page (layout 5) both groups; other layouts nothing.
void stepEngineScan(uint8_t layout);
