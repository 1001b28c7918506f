// The links state that the headless host can print.
#include <initializer_list>

#include "links/altitude_encoder.h"
#include "links/ap_preflight_overlay.h"
#include "links/autopilot.h"
#include "links/autopilot_overlay.h"
#include "links/autopilot_setup_page.h"
#include "links/bank_control_setup_page.h"
#include "links/call_sign_page.h"
#include "links/code_entry.h"
#include "links/icao_id_page.h"
#include "links/identify_servo_page.h"
#include "links/pitch_control_setup_page.h"
#include "links/servo_bus.h"
#include "links/servo_test_page.h"
#include "links/transponder.h"
#include "links/transponder_setup_page.h"
#include "links/vfr_squawk_page.h"
#include "platform/state_registry.h"
#include "ui/kit/setup_toolkit.h"

// Registers the links variables and pages under the names given. Some names differ from the
// variables: bankServoMessage and pitchServoMessage stand for the ...Text buffers, and
// busCommandCode stands for lastBusCommand.code. Scripts must therefore use the registered
// strings.
void registerLinksState() {
    registerValue("transponderMode", transponderMode);
    registerValue("identRequest", identRequest);
    registerValue("identActive", identActive);
    registerValue("transponderReply", transponderReply);
    registerValue("transponderLinkOk", transponderLinkOk);
    registerValue("apEngaged", apEngaged);
    registerValue("busCommandPending", busCommandPending);
    registerValue("apFailReason", apFailReason);
    registerValue("apMode", apMode);
    registerValue("bankServoActive", bankServoActive);
    registerValue("pitchServoActive", pitchServoActive);
    registerValue("selectedServo", selectedServo);
    registerValue("servoCommandActive", servoCommandActive);
    registerValue("bankServoPosition", bankServoPosition);
    registerValue("pitchServoPosition", pitchServoPosition);
    // Servo status fields are registered one by one under dotted names rather than as one
    // structure.
    registerValue("bankServoStatus.lastMessage", bankServoStatus.lastMessage);
    registerValue("bankServoStatus.status", bankServoStatus.status);
    registerValue("bankServoStatus.received", bankServoStatus.received);
    registerValue("pitchServoStatus.lastMessage", pitchServoStatus.lastMessage);
    registerValue("pitchServoStatus.status", pitchServoStatus.status);
    registerValue("pitchServoStatus.received", pitchServoStatus.received);
    registerValue("bankServoStatus.messages", bankServoStatus.messages);
    registerValue("pitchServoStatus.messages", pitchServoStatus.messages);
    registerValue("servoReplyCount", servoReplyCount);
    registerValue("apMessagePending", apMessagePending);
    registerValue("apMessageIndex", apMessageIndex);
    registerValue("apGuidanceMessage", apGuidanceMessage);
    registerValue("bankServoMessage", bankServoMessageText);
    registerValue("pitchServoMessage", pitchServoMessageText);
    // Only the code of the last bus command is registered here; its two words appear as hex text
    // through busCommandWords.
    registerValue("busCommandCode", lastBusCommand.code);
    registerValue("busCommandWords", busCommandWords);
    registerValue("busCommandCount", busCommandCount);
    registerValue("preflightStep", preflightStep);
    registerValue("preflightStepStart", preflightStepStart);
    registerValue("preflightGated", preflightGated);
    // The two overlays are registered as handlers, not as values.
    registerHandler("autopilotOverlay", autopilotOverlay);
    registerHandler("apPreflightOverlay", apPreflightOverlay);
    // The loop runs over pointers to the const page descriptors, so each is passed on by reference
    // and not copied into the list.
    for (const SetupPage* page : {&autopilotSetup, &bankControlSetup, &pitchControlSetup, &identifyServoEntry, &servoTestEntry})
        registerSetupPage(*page);
    // The altitude encoder's test and line values come next, followed by what the transponder link
    // was last handed.
    registerValue("encoderTestAltitude", encoderTestAltitude);
    registerValue("encoderLineLength", encoderLineLength);
    registerValue("encoderLineBaud", encoderLineBaud);
    registerValue("transponderSendCount", transponderSendCount);
    registerValue("linkSentMode", linkSentMode);
    registerValue("linkSentCode", linkSentCode);
    registerValue("linkSentIdent", linkSentIdent);
    // codeDigits is shared by the squawk and ICAO entries, so it holds the digits of whichever
    // entry was opened last.
    registerValue("codeDigits", codeDigits);
    // The transponder setup page and its three entry pages form the second group.
    for (const SetupPage* page : {&transponderSetup, &vfrSquawkEntry, &callSignEntry, &icaoIdEntry})
        registerSetupPage(*page);
}
