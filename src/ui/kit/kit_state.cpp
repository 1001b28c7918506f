// The page state that the headless host can print.
#include <cstdio>

#include "platform/state_registry.h"
#include "ui/kit/digit_entry.h"
#include "ui/kit/file_error_page.h"
#include "ui/kit/page.h"
#include "ui/kit/setup_toolkit.h"

// Registers the page kit's globals and page handlers by name with the state registry, so the
// headless host can print them.
void registerUiKitState() {
    registerValue("currentPage", currentPage);
    registerValue("returnPage", returnPage);
    registerValue("overlayHandler", overlayHandler);
    registerHandler("messagePage", messagePage);
    registerHandler("confirmationPage", confirmationPage);
    registerHandler("messageWordsPage", messageWordsPage);
    registerHandler("insertCardPage", insertCardPage);
    registerHandler("fileErrorPage", fileErrorPage);
    registerValue("waypointPageMode", waypointPageMode);
    registerValue("overlayCountdown", overlayCountdown);
    registerValue("selectedRow", selectedRow);
    registerValue("listTop", listTop);
    registerValue("editMode", editMode);
    registerValue("editCursor", editCursor);
    registerValue("stepMultiplier", stepMultiplier);
    registerValue("editDigits", editDigits);
    // The rows the last frame drew, each by its own name (pageRows[3]); print pageRows joins them.
    static char rowNames[pageRowsMax][16];
    registerValue("pageRowCount", pageRowCount);
    for (uint8_t i = 0; i < pageRowsMax; i++) {
        // Each row gets an indexed name such as "pageRows[3]".
        std::snprintf(rowNames[i], sizeof rowNames[i], "pageRows[%u]", (unsigned)i);
        // Each row is registered as text over its own buffer of pageRowSize bytes.
        registerState(rowNames[i], StateType::Text, pageRows[i], (uint16_t)pageRowSize);
    }
}
