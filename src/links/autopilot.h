// The autopilot's display side: engagement, the servo position commands and what the servos
// report. No servo bus receiver is part of this system: the reported positions and statuses
// change only through reportServo (the headless `servo` command stands for the receiver).
#pragma once
#include <cstdint>

constexpr uint8_t servoBank = 0;
constexpr uint8_t servoPitch = 1;
constexpr uint16_t servoCircle = 4096;         // counts of a full turn of a servo
constexpr uint32_t servoSilenceLimit = 1000;   // ticks after its last message a servo counts as bad
constexpr uint8_t servoFaultBit = 0x80;        // status byte: the servo reports a fault
constexpr uint8_t servoMessageSize = 5;

// What the bus receiver knows of one servo.
struct ServoStatus {
    uint32_t lastMessage;  // tickCount of its last message
    uint8_t status;        // status byte of its last message; bit 7 fault
    uint8_t received;      // 1 once it has sent any message
    uint32_t messages;     // messages received since program start (wraps)
};

extern uint8_t apEngaged;         // 1 while the autopilot is engaged; 0 at power-on
extern uint8_t apFailReason;      // 0 none, 1 NO AHRS, 2 GPS AHRS, 3 PITCH SERVO, 4 BANK SERVO
extern uint8_t apMode;            // 0 follow the bugs, 1 follow the active waypoint
extern uint8_t bankServoActive;   // 1: the bank servo took part in the last engagement
extern uint8_t pitchServoActive;  // 1: the pitch servo took part in the last engagement
extern uint8_t selectedServo;     // servo the setup, test and preflight steps address: 0 bank, 1 pitch
extern uint8_t servoCommandActive;  // 1 while a position command is held, 0 after release
extern uint16_t bankServoPosition;  // reported position, counts 0..4095
extern uint16_t pitchServoPosition;
extern ServoStatus bankServoStatus;
extern ServoStatus pitchServoStatus;
extern uint8_t servoReplyCount;   // servos that answered an identification
// 1 while a command handed to the bus waits for its confirmation. No bus is part of this system,
// so it stays 0 unless a script sets it (setting busCommandPending 1).
extern uint8_t busCommandPending;
extern uint8_t apMessagePending;  // 1 while the servo notice shows
extern uint8_t apMessageIndex;    // servo notice text: 1 BANK FAULT .. 4 PITCH CLUTCH
extern uint8_t apGuidanceMessage; // guidance notice 1..4; 0 none
extern uint8_t bankServoMessage[servoMessageSize];   // the last message for each servo; all 0 when released
extern uint8_t pitchServoMessage[servoMessageSize];
// The messages as scripts print them ("0401410008").
extern char bankServoMessageText[2 * servoMessageSize + 1];
extern char pitchServoMessageText[2 * servoMessageSize + 1];

// The reason text of apFailReason; "" for 0 or a value past the texts.
const char* apFailText(uint8_t reason);

// Engages, or disengages when engaged. A failed engagement leaves apFailReason set.
void engageAutopilot();
// Drives the selected servo, when installed, to a position with its torque; the other servo's
// message is cleared.
void commandServo(uint16_t position);
// Both servos free: their messages cleared.
void releaseServos();
// A point k quarters of the way from the first limit to the second on the short arc of the
// circle of servo counts; limits and result are 0..4095.
uint16_t servoPositionAt(uint16_t first, uint16_t second, uint8_t k);
// The five bytes that drive a servo (1 bank, 2 pitch) to a position with a torque in percent.
void buildServoMessage(uint8_t* message, uint8_t servo, uint16_t position, uint8_t torquePercent);
// A servo is usable when it has sent a message within the silence limit and reports no fault.
bool servoStatusGood(const ServoStatus& status);
// The bus receiver's part: a servo's message with its position and whether it reports a fault.
void reportServo(uint8_t servo, uint16_t position, bool fault);
// Power-on: nothing engaged, no reason, no command held, no notice.
void autopilotPowerOn();
// The window's label of one servo: "BANK: DRIVE 2048, TORQUE 30% (LEVEL 4)" or "BANK: RELEASED".
void servoLabelText(uint8_t servo, char* out, uint32_t size);
