// The periodic tick: blink phases, overlay time-out, scanning engine displays, the up/down
// timer and the engine clocks. The state it counts lives with the floors that read it.
#pragma once
#include <cstdint>

#include "platform/time_base.h"

// Timer1's handler; runs whether the unit is on or off.
void Timer1Timer();
// The part of the tick that runs on every 20th tick.
void slowBlock();
