/*
 * Records each bus command as the last one sent, counts it, keeps its words as hex text and renews
 * the bus panel. busCommandLabelText turns that record into the panel's label.
 */
#include "links/servo_bus.h"

#include <cstdio>

#include "links/bus_panel.h"

BusCommand lastBusCommand;
uint32_t busCommandCount;
char busCommandWords[18];

void sendBusCommand(uint8_t code, uint32_t word1, uint32_t word2) {
    lastBusCommand = {busCommandIdentifier, code, {word1, word2}};
    busCommandCount++;
    // Two eight-digit hex words, a space and the terminator fill the 18 bytes exactly.
    std::snprintf(busCommandWords, sizeof busCommandWords, "%08lX %08lX", (unsigned long)word1,
                  (unsigned long)word2);
    showBusPanel();
}

void realignAhrs() { sendBusCommand(busCodeRealignAhrs, 0, 0); }

void busCommandLabelText(char* out, uint32_t size) {
    if (!out || size == 0) return;
    // A count of 0 means lastBusCommand was never set, so "LAST: NONE" is shown.
    if (busCommandCount == 0) {
        std::snprintf(out, size, "LAST: NONE");
        return;
    }
    std::snprintf(out, size, "LAST: CODE %u, %s (%lu SENT)", (unsigned)lastBusCommand.code, busCommandWords,
                  (unsigned long)busCommandCount);
}
