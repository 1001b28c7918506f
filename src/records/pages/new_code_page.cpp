/*
 * ENTER NEW CODE is a four-digit code page. Its finish callback keeps the entered number in
 * pendingCode and opens CONFIRM NEW CODE, which decides whether it is kept.
 */
#include "records/pages/new_code_page.h"

#include "records/pages/confirm_code_page.h"
#include "records/pages/timers.h"

namespace {

void keepNewCode() {
    // The number is held in pendingCode until the confirm page uses it.
    pendingCode = (uint16_t)joinEditDigits(4);
    openConfirmCode();
}

// 3 is the TIMERS SETUP row that BACK returns to.
const DigitPage page = codeDigitPage("TIMERS SETUP", "ENTER NEW CODE", 3, keepNewCode);

}  // namespace

void newCodePage() { runDigitPage(page); }

void openNewCode() { openCodePage(newCodePage); }

const SetupPage newCodeEntry = {
    .title = "TIMERS SETUP",
    .subtitle = "HOBBS CODE",
    .name = "newCodePage",
    .handler = newCodePage,
    .open = openNewCode,
    .reached = "ENTER CURRENT HOBBS CODE, the right code",
    .doc = "ENTER NEW CODE: four digits, kept as pendingCode; then CONFIRM NEW CODE (0000 sets no code); BACK to row 3",
};
