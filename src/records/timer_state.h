// The clocks the tick counts and the flight screens show: the flight time, the up/down timer the
// TIMER window sets, and the Hobbs and maintenance counters of the engine time.
#pragma once
#include <cstddef>
#include <cstdint>

extern uint32_t flightTimeSeconds;         // flight time, seconds; 0 from program start, cleared with the flight log
extern uint32_t flightSecondsFlown;        // seconds of the flight in progress (or the last one), for its log entry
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
// for the colon while `blinkOff` (it blinks during a flight).
void formatTimerText(char* text, size_t size);
void formatFlightTime(char* text, size_t size, bool blinkOff);
// One second of a flight in progress: the flight time and the flight's own count. The flight's
// count is kept apart so that erasing the log (which clears the flight time) in the air does not
// take seconds off the flight's entry.
void countFlightTime();

// The Hobbs time as HOBBS HOUR shows it: DECIMAL "1234.5" (tenths), MINUTES "1234:30" (minutes).
// Any HOBBS HOUR value but 1 reads as DECIMAL; hundredths beyond 99 (set from outside) read as 99.
void formatHobbs(char* out, size_t size);
// The same for a Hobbs time of a flight log entry.
void formatHobbsTime(char* out, size_t size, uint32_t hours, uint32_t hundredths);
