#include "records/pages/current_code_page.h"

#include "records/pages/code_message_page.h"
#include "records/pages/new_code_page.h"
#include "records/pages/timers.h"
#include "records/records.h"

namespace {

// The code in use (0000 while none is set) or the service code lets the pilot set a new one.
void checkCurrentCode() {
    uint32_t code = joinEditDigits(4);
    if (code == unitSettings.hobbsCode || code == hobbsServiceCode) {
        openNewCode();
        return;
    }
    pendingCode = 0;
    openCodeMessage();
}

// The unit's own title for this page differs from its neighbours' by one word.
const DigitPage page = codeDigitPage("TIMER SETUPS", "ENTER CURRENT HOBBS CODE", 3, checkCurrentCode);

}  // namespace

void currentCodePage() { runDigitPage(page); }

void openCurrentCode() { openCodePage(currentCodePage); }

const SetupPage currentCodeEntry = {
    .title = "TIMER SETUPS",
    .subtitle = "HOBBS CODE",
    .name = "currentCodePage",
    .handler = currentCodePage,
    .open = openCurrentCode,
    .reached = "TIMERS SETUP, CHANGE HOBBS CODE",
    .doc = "ENTER CURRENT HOBBS CODE: four digits; the code in use (0000 while none is set) or the service code opens "
           "ENTER NEW CODE, another says INCORRECT CODE; BACK to row 3",
};
