// TIMER: the up/down timer switched on, its direction, started and stopped, reset to its preset,
// and the preset (h:mm:ss) set digit by digit with the knob.
#pragma once

// The TIMER item: the preset split into the five digits (hours at most 9), the hours highlighted.
void openTimerOverlay();
void timerOverlay();
