// The information layout: a picture or a checklist loaded from the card, or its name when none is.
#pragma once
#include <cstdint>

// Information text view: a picture from the card or up to 30 lines of 60 characters.
constexpr uint8_t infoMaxLines = 30;
constexpr uint8_t infoLineLength = 60;
extern uint8_t infoViewMode;                          // 0 nothing loaded, 1 picture in backgroundBuffer, 2 text lines
extern char infoLines[infoMaxLines][infoLineLength];  // NUL-terminated when shorter than 60 bytes
extern uint8_t infoLineCount;                         // lines loaded, 0..30
extern uint8_t infoCurrentLine;                       // highlighted line, 0..infoLineCount - 1

// The information layout's screen: the loaded picture or text, or its name when nothing is.
void drawInfoDisplay();
// Moves the highlighted line by one (+1 or -1), stopping at the first and last loaded lines.
void stepInfoLine(int8_t step);
