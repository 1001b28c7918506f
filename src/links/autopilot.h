// The autopilot's engaged state, which the flight screens annunciate, and the servo bus.
#pragma once
#include <cstdint>

extern uint8_t apEngaged;  // 1 while the autopilot is engaged; 0 from program start
// 1 while a command handed to the bus waits for its confirmation. No bus is part of this system,
// so it stays 0 unless a script sets it (setting busCommandPending 1).
extern uint8_t busCommandPending;
