/*
 * Connects the ICAO address to the shared octal code entry. openIcaoIdEntry splits
 * unitSettings.icaoId into eight digits, icaoIdPage runs the entry each frame, and storeIcaoId
 * writes the digits back.
 */
#include "links/icao_id_page.h"

#include "links/code_entry.h"
#include "links/transponder_setup_page.h"
#include "records/records.h"

static constexpr uint8_t icaoDigitCount = 8;

// The result is the decimal number the digits spell: 1, 2, 3, 4, 5, 6, 7, 0 store 12345670.
static void storeIcaoId() { unitSettings.icaoId = joinCodeDigits(icaoDigitCount); }

// Eight digits 20 pixels apart, starting at x 170, end at 310.
static const CodeEntry icaoId = {
    .subtitle = "ENTER ICAO ID",
    .line2 = "TO ENTER THE ICAO ID",
    .count = icaoDigitCount,
    .firstX = 170,
    .setupRow = transponderRowIcaoId,
    .store = storeIcaoId,
};

void icaoIdPage() { runCodeEntry(icaoId); }

void openIcaoIdEntry() { openCodeEntry(icaoIdPage, unitSettings.icaoId, icaoDigitCount); }

const SetupPage icaoIdEntry = {
    .title = "TRANSPONDER SETUP",
    .subtitle = "ENTER ICAO ID",
    .name = "icaoIdPage",
    .handler = icaoIdPage,
    .open = openIcaoIdEntry,
    .reached = "TRANSPONDER SETUP, ENTER ICAO ID",
    .doc = "eight octal digits, the first the most significant: keys as ENTER VFR SQUAWK; stores unitSettings.icaoId "
           "as the decimal number the digits spell",
};
