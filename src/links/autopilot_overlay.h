// The AUTOPILOT overlay of the EFIS layouts: engage on the bugs or the active waypoint, or
// disengage, with the reason when engaging fails.
#pragma once
#include <cstdint>

// Main-screen key 4 on the EFIS layouts while a servo is installed.
void openAutopilotOverlay();
void autopilotOverlay();
// True while a bank or pitch servo is installed.
bool apServoInstalled();
// The box in the middle of the autopilot windows: x 135..345, y 100..170, white frame, filled
// with fill; line1 and line2 centred at rows 113 and 138 (a null line draws nothing).
void drawAutopilotBox(uint8_t fill, const char* line1, const char* line2);
