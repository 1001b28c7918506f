#include "records/pages/new_code_page.h"

#include "records/pages/confirm_code_page.h"
#include "records/pages/timers.h"

namespace {

void keepNewCode() {
    pendingCode = (uint16_t)joinEditDigits(4);
    openConfirmCode();
}

const DigitPage page = {
    .title = "TIMERS SETUP",
    .subtitle = "HOBBS CODE",
    .lines = {"ENTER NEW CODE"},
    .count = 4,
    .x = {210, 230, 250, 270},
    .backRow = 3,
    .finish = keepNewCode,
};

}  // namespace

void newCodePage() { runDigitPage(page); }

void openNewCode() {
    clearEditDigits();
    openDigitPage(newCodePage);
}

const SetupPage newCodeEntry = {
    .title = "TIMERS SETUP",
    .subtitle = "HOBBS CODE",
    .name = "newCodePage",
    .handler = newCodePage,
    .open = openNewCode,
    .reached = "ENTER CURRENT HOBBS CODE, the right code",
    .doc = "ENTER NEW CODE: four digits, kept as pendingCode; then CONFIRM NEW CODE (0000 sets no code); BACK to row 3",
};
