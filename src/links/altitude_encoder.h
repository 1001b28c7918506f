// The altitude encoder output: once a slow block the pressure altitude as one line in the protocol
// the settings choose, for a transponder or GPS on the unit's COM1.
#pragma once
#include <cstdint>

#include "ui/kit/page.h"

constexpr uint8_t encoderLineSize = 51;  // longest line (protocol 4) 40 characters and its terminator

extern int32_t encoderTestAltitude;         // ft; the test page starts it at -1000
extern char encoderLine[encoderLineSize];   // the last line built, with its CR, STX, ETX; empty at start
extern uint8_t encoderLineLength;           // bytes of encoderLine
extern int32_t encoderLineBaud;             // the rate of the protocol encoderLine was built in, baud
// The ALTITUDE ENCODER TEST page, installed by the floor that builds it: while it is the current
// page the line reports encoderTestAltitude.
extern PageHandler encoderTestHandler;

// The step of a resolution setting, ft: 1, 10, 25, 100; anything above 3 (a recalled image) 1.
int32_t encoderStepFeet(uint8_t resolution);
// The altitude rounded to the nearest multiple of step, halves away from zero.
int32_t roundEncoderAltitude(int32_t feet, int32_t step);
// The line for the current settings into encoderLine; an unknown protocol builds an empty line.
void buildEncoderLine();
// The serial rate instruments expect for a protocol's lines, baud; 0 for an unknown protocol.
int32_t encoderBaudOf(uint8_t protocol);
// The last line as the text window shows it: without its final CR, STX and ETX written "<STX>"
// and "<ETX>".
void encoderLineText(char* out, uint32_t size);
