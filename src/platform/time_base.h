// The time base every floor reads: the free-running tick count and the two blink phases. The
// host's tick handler advances them; drawing code only reads them.
#pragma once
#include <cstdint>

// Timer1 interval. Twenty ticks make the slow block, so at 50 ms it runs once a second: the
// up/down timer counts seconds, Hobbs hundredths of an hour and maintenance minutes in real time.
constexpr int32_t tickPeriodMs = 50;
constexpr uint8_t ticksPerSlowBlock = 20;

extern uint32_t tickCount;        // ticks since program start
extern uint8_t fastBlinkCounter;  // ticks towards the next fast blink change
extern uint8_t fastBlink;         // fast blink phase, 0 or 1 (changes every 11 ticks)
extern uint8_t slowTickCounter;   // ticks towards the next slow block
extern uint8_t slowBlinkCounter;  // slow blocks within the slow blink cycle
extern uint8_t slowBlink;         // slow blink phase, 0 or 1 (1 for 3 of 8 slow blocks)
