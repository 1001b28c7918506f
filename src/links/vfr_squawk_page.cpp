/*
 * Enters the VFR squawk as four digits through the shared code-entry runner. Opening splits the
 * stored unitSettings.vfrSquawk into digits, and storing joins them back into that setting.
 * setupRow names the TRANSPONDER SETUP row the runner returns to.
 */
#include "links/vfr_squawk_page.h"

#include "links/code_entry.h"
#include "links/transponder_setup_page.h"
#include "records/records.h"

// Given to both openCodeEntry and joinCodeDigits, so the split and the join cover the same four
// digits.
static constexpr uint8_t squawkDigitCount = 4;

static void storeVfrSquawk() { unitSettings.vfrSquawk = (uint16_t)joinCodeDigits(squawkDigitCount); }

static const CodeEntry vfrSquawk = {
    .subtitle = "ENTER VFR SQUAWK",
    .line2 = "TO ENTER THE VFR SQUAWK CODE",
    .count = squawkDigitCount,
    .firstX = 210,
    .setupRow = transponderRowVfrSquawk,
    .store = storeVfrSquawk,
};

void vfrSquawkPage() { runCodeEntry(vfrSquawk); }

void openVfrSquawkEntry() { openCodeEntry(vfrSquawkPage, unitSettings.vfrSquawk, squawkDigitCount); }

const SetupPage vfrSquawkEntry = {
    .title = "TRANSPONDER SETUP",
    .subtitle = "ENTER VFR SQUAWK",
    .name = "vfrSquawkPage",
    .handler = vfrSquawkPage,
    .open = openVfrSquawkEntry,
    .reached = "TRANSPONDER SETUP, ENTER VFR SQUAWK",
    .doc = "four octal digits (a stored digit above 7 shows as 7): the knob steps the red digit 0..7 wrapping, a push "
           "moves to the next; a push on the last or BACK stores unitSettings.vfrSquawk and returns, EXIT stores and "
           "leaves for the main screen",
};
