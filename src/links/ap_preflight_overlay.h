// AP PREFLIGHT: on the ground, each installed servo swings to its limits and back to the middle,
// step by step, so the pilot can watch the controls move.
#pragma once
#include <cstdint>

constexpr uint32_t preflightStepTicks = 5000;   // a step ends after more than this many ticks
constexpr uint16_t preflightAirspeedGate = 30;  // mph: the steps run only below this

extern uint8_t preflightStep;        // 0..7
extern uint32_t preflightStepStart;  // tickCount at the start of the current step
extern uint8_t preflightFirstStep;   // 0 with a bank servo, else 4: where the steps start again
extern uint8_t preflightGated;       // 1 while the airspeed holds the steps

// The quick menu's AP PREFLIGHT: from step 0 with a bank servo installed, else from step 4.
void openApPreflight();
void apPreflightOverlay();
// The text of a step; "" for the steps that only lead on and for values past 7.
const char* preflightStepText(uint8_t step);
