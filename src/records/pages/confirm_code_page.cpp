/*
 * The second step of a code change compares a four-digit entry with the new code held in
 * pendingCode. On a match it stores that code, and in either case it then shows the result
 * message.
 */
#include "records/pages/confirm_code_page.h"

#include "records/pages/code_message_page.h"
#include "records/pages/timers.h"
#include "records/persistence.h"
#include "records/records.h"

namespace {

void confirmNewCode() {
    // pendingCode carries the new code into this comparison and is then overwritten with the flag
    // 1 or 0 that codeMessagePage reads.
    if (joinEditDigits(4) == pendingCode) {
        unitSettings.hobbsCode = pendingCode;
        pendingCode = 1;
        // Settings are saved only on a match; a mismatch leaves hobbsCode and the stored settings
        // as they were.
        saveSettings();
    } else {
        pendingCode = 0;
    }
    openCodeMessage();
}

const DigitPage page = codeDigitPage("TIMERS SETUP", "CONFIRM NEW CODE", 3, confirmNewCode);

}  // namespace

void confirmCodePage() { runDigitPage(page); }

void openConfirmCode() { openCodePage(confirmCodePage); }

const SetupPage confirmCodeEntry = {
    .title = "TIMERS SETUP",
    .subtitle = "HOBBS CODE",
    .name = "confirmCodePage",
    .handler = confirmCodePage,
    .open = openConfirmCode,
    .reached = "ENTER NEW CODE, after the fourth digit",
    .doc = "CONFIRM NEW CODE: four digits; the same code becomes unitSettings.hobbsCode (CODE CHANGED), another leaves "
           "it as it was (INCORRECT CODE); BACK to row 3",
};
