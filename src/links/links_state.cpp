// The links state that the headless host can print.
#include "links/altitude_encoder.h"
#include "links/autopilot.h"
#include "links/transponder.h"
#include "platform/state_registry.h"

void registerLinksState() {
    registerValue("transponderMode", transponderMode);
    registerValue("identRequest", identRequest);
    registerValue("identActive", identActive);
    registerValue("transponderReply", transponderReply);
    registerValue("transponderLinkOk", transponderLinkOk);
    registerValue("apEngaged", apEngaged);
    registerValue("busCommandPending", busCommandPending);
    registerValue("encoderTestAltitude", encoderTestAltitude);
}
