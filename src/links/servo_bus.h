// The unit's bus to the autopilot servos and the attitude sensor. Commands are assembled and
// handed to sendBusCommand; no transmitter or receiver is part of this system, so the hook only
// keeps the last command for the window and for scripts.
#pragma once
#include <cstdint>

constexpr uint32_t busCommandIdentifier = 0x80000;  // identifier field of every command
constexpr uint8_t busCodeServoPosition = 17;        // word 1: bytes 1..4 of a servo message
constexpr uint8_t busCodeRealignAhrs = 19;          // words 0, 0

struct BusCommand {
    uint32_t identifier;  // busCommandIdentifier
    uint8_t code;         // busCodeServoPosition, busCodeRealignAhrs
    uint32_t words[2];    // the two data words
};

extern BusCommand lastBusCommand;  // the last command handed to the hook; all 0 before the first
extern uint32_t busCommandCount;   // commands handed to the hook since program start
extern char busCommandWords[18];   // "08004101 00000000": the last command's words in hex, "" before the first

// The transmit hook: records the command (nothing is sent) and renews the window's bus label.
void sendBusCommand(uint8_t code, uint32_t word1, uint32_t word2);
// REALIGN AHRS of the quick menu: the attitude sensor's realign command.
void realignAhrs();
// The window's label of the last command: "LAST: CODE 17, 08004101 00000000 (12 SENT)".
void busCommandLabelText(char* out, uint32_t size);
