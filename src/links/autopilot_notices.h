// The autopilot's notices over the main screen: a servo fault or slipping clutch, and the
// guidance asking the pilot for power on a climb or descent.
#pragma once
#include <cstdint>

// The servo notice's text of apMessageIndex; "" for 0 or a value past the texts.
const char* apMessageText(uint8_t index);
// The guidance notice's two lines of apGuidanceMessage; "" for 0 or a value past the texts.
const char* apGuidanceLine(uint8_t message, uint8_t line);
// Draws the pending notice of the layout shown: the servo notice, else the guidance notice.
void drawAutopilotNotices(uint8_t layout);
