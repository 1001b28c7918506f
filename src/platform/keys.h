// The unit's keys: the pending key code every page reads, and how a key reaches it.
#pragma once
#include <cstdint>

extern uint8_t keyCode;  // 0 none, 1-5 soft keys, 6 knob push, 7 knob "+", 8 knob "-"

// Stores the code only while no key is pending: a second click before the next frame is dropped.
void keyClick(uint8_t code);

// "soft1".."soft5", "push", "plus", "minus" or "1".."8"; 0 when the name is unknown.
uint8_t keyCodeByName(const char* name);
