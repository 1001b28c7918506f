/*
 * Holds the autopilot's shared state and turns engagement requests and servo commands into it.
 * engageAutopilot checks the attitude source and then each installed servo's status, which in this
 * file only reportServo changes. commandServo and releaseServos rewrite the two five-byte servo
 * messages and then go through messagesChanged, which renders both as hex text and renews the bus
 * panel, so the window always shows the current messages. servoPositionAt gives the points between
 * two limits on the short arc of the 4096-count circle.
 */
#include "links/autopilot.h"

#include <cstdio>
#include <cstring>

#include "links/bus_panel.h"
#include "links/servo_bus.h"
#include "platform/host_flags.h"
#include "platform/time_base.h"
#include "records/records.h"

uint8_t apEngaged;
uint8_t apFailReason;
uint8_t apMode;
uint8_t bankServoActive;
uint8_t pitchServoActive;
uint8_t selectedServo;
uint8_t servoCommandActive;
uint16_t bankServoPosition;
uint16_t pitchServoPosition;
ServoStatus bankServoStatus;
ServoStatus pitchServoStatus;
uint8_t servoReplyCount;
uint8_t busCommandPending;
uint8_t apMessagePending;
uint8_t apMessageIndex;
uint8_t apGuidanceMessage;
uint8_t bankServoMessage[servoMessageSize];
uint8_t pitchServoMessage[servoMessageSize];
char bankServoMessageText[2 * servoMessageSize + 1];
char pitchServoMessageText[2 * servoMessageSize + 1];

static uint8_t drivenTorque[2];  // percent each servo was last driven with, for the window

const char* apFailText(uint8_t reason) {
    static const char* const texts[] = {"", "NO AHRS", "GPS AHRS", "PITCH SERVO", "BANK SERVO"};
    return reason < sizeof texts / sizeof texts[0] ? texts[reason] : "";
}

bool servoStatusGood(const ServoStatus& status) {
    // A servo that never answered is as bad as a silent one; the age survives tickCount wrapping.
    if (status.received == 0) return false;
    if ((uint32_t)(tickCount - status.lastMessage) > servoSilenceLimit) return false;
    return (status.status & servoFaultBit) == 0;
}

// apFailReason is cleared first, so a disengage, or an engagement that passes, leaves no reason
// behind.
void engageAutopilot() {
    apFailReason = 0;
    if (apEngaged == 1) {
        bankServoActive = pitchServoActive = 0;
        apEngaged = 0;
        return;
    }
    uint8_t source = unitSettings.attitudeSource;
    // Attitude source 1 gives reason 2. Any other nonzero source, or source 0 with no AHRS
    // present, gives reason 1.
    if (source == 1) apFailReason = 2;
    else if (source != 0 || ahrsPresent == 0) apFailReason = 1;
    bankServoActive = pitchServoActive = 0;
    // The pitch servo is checked before the bank servo, so with both bad the reason is 3. A failed
    // pitch check stops the bank check.
    if (apFailReason == 0 && unitSettings.apPitchServoInstalled != 0) {
        if (!servoStatusGood(pitchServoStatus)) apFailReason = 3;
        else pitchServoActive = 1;
    }
    if (apFailReason == 0 && unitSettings.apBankServoInstalled != 0) {
        if (!servoStatusGood(bankServoStatus)) apFailReason = 4;
        else bankServoActive = 1;
    }
    // A failure clears both active flags, so a servo that passed before the other failed is not
    // left marked.
    if (apFailReason != 0) {
        bankServoActive = pitchServoActive = 0;
        return;
    }
    apEngaged = 1;
}

static void messageText(const uint8_t* message, char* out) {
    // Each byte becomes two hex digits. snprintf with size 3 writes both digits and a terminator,
    // so the last terminator lands at index 10 of the 11-byte text.
    for (uint8_t i = 0; i < servoMessageSize; i++) std::snprintf(out + 2 * i, 3, "%02X", (unsigned)message[i]);
}

static void messagesChanged() {
    messageText(bankServoMessage, bankServoMessageText);
    messageText(pitchServoMessage, pitchServoMessageText);
    showBusPanel();
}

static void clearMessages() {
    std::memset(bankServoMessage, 0, sizeof bankServoMessage);
    std::memset(pitchServoMessage, 0, sizeof pitchServoMessage);
}

// Worked numbers: 30% gives 1200 / 256 = 4, and 100% gives 15. The clamp only acts from 103%,
// where 4120 / 256 is 16. Byte 2 holds the level in its high four bits and 1 in its low four.
// Position 2048 goes out little-endian as bytes 0x00, 0x08.
void buildServoMessage(uint8_t* message, uint8_t servo, uint16_t position, uint8_t torquePercent) {
    // A recalled settings image may hold any torque: the level has four bits.
    uint32_t level = (uint32_t)torquePercent * 40 / 256;
    if (level > 15) level = 15;
    position %= servoCircle;
    message[0] = 4;
    message[1] = servo;
    message[2] = (uint8_t)(level << 4 | 1);
    message[3] = (uint8_t)(position & 0xFF);
    message[4] = (uint8_t)(position >> 8);
}

// Packs bytes 1..4 little-endian into one word for the bus. Byte 0 is not part of it.
static uint32_t messageWord(const uint8_t* message) {
    return (uint32_t)message[1] | (uint32_t)message[2] << 8 | (uint32_t)message[3] << 16 | (uint32_t)message[4] << 24;
}

// Both messages are cleared first, so at most one servo holds a command. If the selected servo is
// not installed, both messages stay zero and nothing is handed to the bus.
void commandServo(uint16_t position) {
    clearMessages();
    servoCommandActive = 1;
    uint8_t* message = nullptr;
    if (selectedServo == servoPitch && unitSettings.apPitchServoInstalled != 0) {
        message = pitchServoMessage;
        drivenTorque[servoPitch] = unitSettings.apPitchTorque;
        buildServoMessage(message, 2, position, unitSettings.apPitchTorque);
    } else if (selectedServo == servoBank && unitSettings.apBankServoInstalled != 0) {
        message = bankServoMessage;
        drivenTorque[servoBank] = unitSettings.apBankTorque;
        buildServoMessage(message, 1, position, unitSettings.apBankTorque);
    }
    messagesChanged();
    if (message) sendBusCommand(busCodeServoPosition, messageWord(message), 0);
}

void releaseServos() {
    clearMessages();
    servoCommandActive = 0;
    messagesChanged();
}

// Example: limits 4000 and 100 differ by 3900, which is at least 2048, so a becomes -96. For k 2
// the result is -96 + 2 * 196 / 4 = 2, across zero. Without that step it would be 2050, the long
// way round.
uint16_t servoPositionAt(uint16_t first, uint16_t second, uint8_t k) {
    // Limits from a recalled image may lie past the circle.
    int32_t a = first % servoCircle;
    int32_t b = second % servoCircle;
    int32_t difference = a > b ? a - b : b - a;
    if (difference >= servoCircle / 2) {
        if (a > b) a -= servoCircle;
        else b -= servoCircle;
    }
    int32_t result = a + (int32_t)k * (b - a) / 4;
    result %= servoCircle;
    // The % of C++ keeps the sign of a negative result, so it is moved back into 0..4095 here.
    if (result < 0) result += servoCircle;
    return (uint16_t)result;
}

// Every report raises the message count, which the preflight steps compare against. Only the fault
// bit of the status byte changes; the other bits stay as they were.
void reportServo(uint8_t servo, uint16_t position, bool fault) {
    ServoStatus& status = servo == servoPitch ? pitchServoStatus : bankServoStatus;
    (servo == servoPitch ? pitchServoPosition : bankServoPosition) = (uint16_t)(position % servoCircle);
    status.lastMessage = tickCount;
    status.received = 1;
    status.messages++;
    if (fault) status.status |= servoFaultBit;
    else status.status &= (uint8_t)~servoFaultBit;
}

void autopilotPowerOn() {
    apEngaged = apFailReason = apMode = 0;
    bankServoActive = pitchServoActive = 0;
    servoCommandActive = 0;
    apMessagePending = apMessageIndex = apGuidanceMessage = 0;
    clearMessages();
    messagesChanged();
}

// A first byte of 0 means released: clearMessages zeroes it and buildServoMessage always writes 4.
// The drive position is rebuilt from bytes 3 and 4, and the level from the high four bits of byte
// 2.
void servoLabelText(uint8_t servo, char* out, uint32_t size) {
    if (!out || size == 0) return;
    const uint8_t* message = servo == servoPitch ? pitchServoMessage : bankServoMessage;
    const char* name = servo == servoPitch ? "PITCH" : "BANK";
    if (message[0] == 0) {
        std::snprintf(out, size, "%s: RELEASED", name);
        return;
    }
    // drivenTorque is indexed 1 for pitch and 0 otherwise, matching servoPitch and servoBank.
    std::snprintf(out, size, "%s: DRIVE %u, TORQUE %u%% (LEVEL %u)", name,
                  (unsigned)(message[3] | message[4] << 8), (unsigned)drivenTorque[servo == servoPitch],
                  (unsigned)(message[2] >> 4));
}
