// The links state that the headless host can print.
#include <initializer_list>

#include "links/altitude_encoder.h"
#include "links/autopilot.h"
#include "links/call_sign_page.h"
#include "links/code_entry.h"
#include "links/icao_id_page.h"
#include "links/transponder.h"
#include "links/transponder_setup_page.h"
#include "links/vfr_squawk_page.h"
#include "platform/state_registry.h"
#include "ui/kit/setup_toolkit.h"

void registerLinksState() {
    registerValue("transponderMode", transponderMode);
    registerValue("identRequest", identRequest);
    registerValue("identActive", identActive);
    registerValue("transponderReply", transponderReply);
    registerValue("transponderLinkOk", transponderLinkOk);
    registerValue("apEngaged", apEngaged);
    registerValue("busCommandPending", busCommandPending);
    registerValue("encoderTestAltitude", encoderTestAltitude);
    registerValue("encoderLineLength", encoderLineLength);
    registerValue("encoderLineBaud", encoderLineBaud);
    registerValue("transponderSendCount", transponderSendCount);
    registerValue("linkSentMode", linkSentMode);
    registerValue("linkSentCode", linkSentCode);
    registerValue("linkSentIdent", linkSentIdent);
    registerValue("codeDigits", codeDigits);
    for (const SetupPage* page : {&transponderSetup, &vfrSquawkEntry, &callSignEntry, &icaoIdEntry})
        registerSetupPage(*page);
}
