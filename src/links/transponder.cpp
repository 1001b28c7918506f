#include "links/transponder.h"

#include "records/records.h"

// No transponder link exists here, so the link's reports stay 0.
uint8_t transponderMode;
uint8_t identRequest;
uint8_t identActive;
int16_t transponderReply;
uint8_t transponderLinkOk;

uint32_t transponderSendCount;
uint8_t linkSentMode;
uint16_t linkSentCode;
uint8_t linkSentIdent;

void sendTransponderState() {
    transponderSendCount++;
    linkSentMode = transponderMode;
    linkSentCode = unitSettings.squawkCode;
    linkSentIdent = identRequest;
}
