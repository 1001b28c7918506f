// The power-on screens: the splash picture with its texts, then the expired-timer notices.
#pragma once

#include <cstdint>

// A window paces its frames, so that counts meant for an unpaced loop would last minutes there: it
// sets this monotonic clock (milliseconds), and each screen then also ends once it has been up for
// startupScreenMaxMs. Null (the headless host): the screens are counted in frames only.
extern int64_t (*startupScreenClockMs)();
constexpr int64_t startupScreenMaxMs = 3000;

// Runs them in turn; each ends after its frame count (or its time, see above) or at a key, which
// no page receives.
void runStartupScreens();
// The same a frame at a time, for a host whose loop is not the unit's (the browser's animation
// frames): begin, then step until it returns false; each true step has presented one frame.
void beginStartupScreens();
bool stepStartupScreens();
