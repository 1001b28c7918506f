// The state of the records' pages that the headless host can print.
#include <cstdio>

#include "platform/state_registry.h"
#include "records/pages/info_display.h"

void registerRecordsPagesState() {
    registerValue("infoViewMode", infoViewMode);
    registerValue("infoLineCount", infoLineCount);
    registerValue("infoCurrentLine", infoCurrentLine);
    // One entry per text line: "infoLines.0" .. "infoLines.29".
    static char lineNames[infoMaxLines][16];
    for (int n = 0; n < infoMaxLines; n++) {
        std::snprintf(lineNames[n], sizeof lineNames[n], "infoLines.%d", n);
        registerState(lineNames[n], StateType::Text, infoLines[n], infoLineLength);
    }
}
