#include "records/pages/confirm_code_page.h"

#include "records/pages/code_message_page.h"
#include "records/pages/timers.h"
#include "records/persistence.h"
#include "records/records.h"

namespace {

void confirmNewCode() {
    if (joinEditDigits(4) == pendingCode) {
        unitSettings.hobbsCode = pendingCode;
        pendingCode = 1;
        saveSettings();
    } else {
        pendingCode = 0;
    }
    openCodeMessage();
}

const DigitPage page = {
    .title = "TIMERS SETUP",
    .subtitle = "HOBBS CODE",
    .lines = {"CONFIRM NEW CODE"},
    .count = 4,
    .x = {210, 230, 250, 270},
    .backRow = 3,
    .finish = confirmNewCode,
};

}  // namespace

void confirmCodePage() { runDigitPage(page); }

void openConfirmCode() {
    clearEditDigits();
    openDigitPage(confirmCodePage);
}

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
