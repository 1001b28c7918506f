// The host's check boxes as the unit sees them: copied from the window at the top of every
// frame, read by every floor.
#pragma once
#include <cstdint>

extern uint8_t alarmsEnabled;     // 1 when alarms are active
extern uint8_t ahrsPresent;       // 1 when the attitude sensor is present
extern uint8_t compassPresent;    // 1 when the compass is present
extern uint8_t sdCardMounted;     // 1 when the memory card is in
extern uint8_t telmConnected;     // 1 when engine data arrives
extern uint8_t calibrateEnabled;  // 1 when the calibration items are offered
extern uint8_t altSensorStatus;   // 2 working, 0 failed
extern uint8_t asiSensorStatus;   // 2 working, 0 failed
