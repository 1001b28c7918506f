// The clocks the tick counts and the flight screens show: the flight time, the up/down timer the
// TIMER window sets, and the Hobbs and maintenance counters of the engine time.
#pragma once
#include <cstddef>
#include <cstdint>

extern uint32_t flightTimeSeconds;         // flight time, seconds; 0 from program start, cleared with the flight log
extern uint32_t timerSeconds;              // up/down timer value, seconds
extern uint32_t timerPreset;               // seconds loaded by RESET
extern uint8_t timerOn;                    // 1: shown and counting
extern uint8_t timerUp;                    // 1 counts up, 0 counts down
extern uint8_t timerRunning;               // 1 while started
extern uint8_t hobbsSecondCounter;         // slow blocks towards the next Hobbs hundredth
extern uint8_t maintenanceSecondCounter;   // slow blocks towards the next maintenance minute
extern uint8_t retainedStateDirty;         // 1 when a timer changed (nothing is stored)

// One slow block of engine time: the Hobbs meter gains a hundredth of an hour every 36 slow
// blocks, the maintenance timer loses a minute every 60.
void countEngineTime();

// The clocks as the screens write them: the up/down timer "%1d:%02d:%02d" (one place for the
// hours, so ten hours widen it); the flight time "%d:%02d" in hours and minutes, with a space
// for the colon while `blinkOff` (it blinks during a flight); the Hobbs time "%u.%d" in tenths of
// an hour, or "%u:%02d" with HOBBS HOUR MINUTES.
void formatTimerText(char* text, size_t size);
void formatFlightTime(char* text, size_t size, bool blinkOff);
void formatHobbsTime(char* text, size_t size);
