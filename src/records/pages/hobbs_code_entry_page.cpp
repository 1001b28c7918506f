/*
 * ENTER HOBBS CODE is a four-digit page built by codeDigitPage. Its finish callback compares the
 * entered number with unitSettings.hobbsCode: a match opens HOBBS TIME, and anything else clears
 * pendingCode and shows the code message.
 */
#include "records/pages/hobbs_code_entry_page.h"

#include "records/pages/code_message_page.h"
#include "records/pages/hobbs_time_page.h"
#include "records/pages/timers.h"
#include "records/records.h"

namespace {

// The right code opens the Hobbs editor; any other says INCORRECT CODE.
void checkHobbsCode() {
    // The four digits are compared as the one number they form.
    if (joinEditDigits(4) == unitSettings.hobbsCode) {
        openHobbsTime();
        return;
    }
    // No code is left pending when the message page opens.
    pendingCode = 0;
    openCodeMessage();
}

// 2 is the TIMERS SETUP row that BACK returns to.
const DigitPage page = codeDigitPage("TIMERS SETUP", "ENTER HOBBS CODE", 2, checkHobbsCode);

}  // namespace

void hobbsCodeEntryPage() { runDigitPage(page); }

void openHobbsCodeEntry() { openCodePage(hobbsCodeEntryPage); }

const SetupPage hobbsCodeEntry = {
    .title = "TIMERS SETUP",
    .subtitle = "HOBBS CODE",
    .name = "hobbsCodeEntryPage",
    .handler = hobbsCodeEntryPage,
    .open = openHobbsCodeEntry,
    .reached = "TIMERS SETUP, SET HOBBS TIME while a code is set",
    .doc = "ENTER HOBBS CODE: four digits (editDigits), the knob steps the red one 0..9 wrapping, a push moves to "
           "the next; after the fourth the right code opens HOBBS TIME, another says INCORRECT CODE; BACK to row 2",
};
