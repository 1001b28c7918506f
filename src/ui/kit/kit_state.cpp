// The page state that the headless host can print.
#include "platform/state_registry.h"
#include "ui/kit/page.h"
#include "ui/kit/setup_toolkit.h"

void registerUiKitState() {
    registerValue("currentPage", currentPage);
    registerValue("returnPage", returnPage);
    registerValue("overlayHandler", overlayHandler);
    registerHandler("messagePage", messagePage);
    registerHandler("confirmationPage", confirmationPage);
    registerHandler("insertCardPage", insertCardPage);
    registerValue("waypointPageMode", waypointPageMode);
    registerValue("overlayCountdown", overlayCountdown);
    registerValue("selectedRow", selectedRow);
    registerValue("listTop", listTop);
    registerValue("editMode", editMode);
    registerValue("editCursor", editCursor);
    registerValue("stepMultiplier", stepMultiplier);
}
