/*
 * Draws the ECU fault list. It counts the set bits in the four fault words of ecuStatusInUse,
 * splits them into pages of 15 with at most 10 pages, and lists the shown page's bits in word then
 * bit order, each named through ecuFaultName. faultListCount and faultListIndex are shared with
 * the list navigation: this page sets the count and holds the index on the list before drawing.
 * crossWhileEcuSilent runs last in both branches.
 */
#include "ems/ecu_faults_page.h"

#include <cstdio>

#include "ems/ecu_data.h"
#include "ems/ecu_status_page.h"
#include "ems/engine_scan.h"
#include "gfx/palette.h"
#include "gfx/text.h"
#include "ui/kit/setup_toolkit.h"

namespace {

constexpr uint8_t faultsPerPage = 15;
constexpr uint8_t faultPages = 10;  // pages 0..9 are listed

// Three tables of 32 names, one per bit, each in a 40-byte slot: lane A word 1, lane B word 1,
// and word 2 of either lane. Bits without a name are reserved.
#define R "RESERVED"
const char faultNames[3][32][40] = {
    {R, R, R, R, R, R, "ENGINE AMBIENT TEMPERATURE", R, "THROTTLE POSITION", R, "SENSOR DRIVE VOLTAGE 1",
     "THERMISTOR DRIVE VOLTAGE", "EGT CYLINDER 4", "EGT CYLINDER 3", "EGT CYLINDER 2", "EGT CYLINDER 1",
     "COOLANT TEMPERATURE", "ENGINE AMBIENT PRESSURE", R, R, "CRANK SENSOR FAULT 2", R, "ECU CURRENT", "BUS VOLTAGE",
     "SENSOR DRIVE VOLTAGE 2", "CRANK SENSOR FAULT 1", "GENERATOR SELECT CURRENT", "GENERATOR SELECT VOLTAGE",
     "INTERNAL TEMPERATURE 2", "INTERNAL TEMPERATURE 1", "MAP AIR TEMPERATURE", "MAP AIR PRESSURE"},
    {R, R, R, R, R, R, R, R, R, R, R, R, R, R, R, "SENSOR DRIVE VOLTAGE 1", "OIL TEMPERATURE", "OIL PRESSURE", R, R,
     "CRANK SENSOR FAULT 2", R, "ECU CURRENT", "BUS VOLTAGE", "SENSOR DRIVE VOLTAGE 2", "CRANK SENSOR FAULT 1",
     "GENERATOR SELECT CURRENT", "GENERATOR SELECT VOLTAGE", "INTERNAL TEMPERATURE 2", "INTERNAL TEMPERATURE 1",
     "MAP AIR TEMPERATURE", "MAP AIR PRESSURE"},
    {R, R, R, "RESET OCCURRED", "EGT INJECTOR CYLINDER 4", "EGT INJECTOR CYLINDER 3", "EGT INJECTOR CYLINDER 2",
     "EGT INJECTOR CYLINDER 1", "INTERNAL FLASH CRC VERIFICATION", R, "MAINTENANCE CAN BUS", "PILOT DISPLAY CAN BUS",
     "INTERNAL TIMER", "INTERNAL LOGGING", "GENERATOR FAILURE", "INTERLANE COMMUNICATION FAILURE",
     "LANE SYNCHRONIZATION", "WARNING LAMP LANE B", "WARNING LAMP LANE A", "NO DATA RECEIVED FROM OPPOSITE LANE",
     "ENGINE SPEED LIMITING ACTIVE", "IGNITION CYLINDER 3/4", "IGNITION CYLINDER 1/2", "INJECTOR CYLINDER 4",
     "INJECTOR CYLINDER 3", "INJECTOR CYLINDER 2", "INJECTOR CYLINDER 1", "ENGINE STALL", "GENERATOR SELECT SWITCH",
     "IGNITION/INJECTION DRIVER", "EXTERNAL FLASH", "INTERNAL FLASH"},
};
#undef R

}  // namespace

const char* ecuFaultName(uint8_t word, uint8_t bit) {
    // Word 1 of lane A and of lane B have their own tables; both words 2 share the third.
    uint8_t table = word == 0 ? 0 : word == 1 ? 1 : 2;
    // The mask keeps any bit number within 0..31.
    return faultNames[table][bit & 31];
}

void drawEcuFaultsPage() {
    drawEcuTitle("ROTAX ECU FAULTS");
    EcuStatus s = ecuStatusInUse();
    int32_t count = 0;
    // Counts every set bit across the four words.
    for (uint32_t w : s.faultWords)
        for (int bit = 0; bit < 32; bit++) count += (w >> bit) & 1;

    if (count == 0) {
        // With no faults the list holds one page and the index returns to 0.
        faultListCount = 1;
        faultListIndex = 0;
        drawText(240, 100, "NO FAULTS", 16, alignCentre, colourWhite);
        drawRotaxBadge();
    } else {
        // Ceiling division: 31 faults give 3 pages. The cap of 10 means faults past the 150th are
        // never listed.
        int32_t pages = (count + faultsPerPage - 1) / faultsPerPage;
        faultListCount = (uint8_t)(pages < faultPages ? pages : faultPages);
        // The page shown stays on the list, whatever the knob or a script left in it.
        if (faultListIndex >= faultListCount) faultListIndex = (uint8_t)(faultListCount - 1);
        // Example: index 2 shows faults 30 to 44 in listing order.
        int32_t first = faultsPerPage * faultListIndex;
        int32_t t = 0;
        char text[48];
        for (uint8_t word = 0; word < 4; word++) {
            for (uint8_t bit = 0; bit < 32; bit++) {
                if (((s.faultWords[word] >> bit) & 1) == 0) continue;
                if (t >= first && t < first + faultsPerPage) {
                    // Even words are lane A and odd words lane B. %.39s limits the name so the
                    // prefix, name and terminator fit the 48-byte buffer.
                    std::snprintf(text, sizeof text, "%s%.39s", word % 2 == 0 ? "A: " : "B: ", ecuFaultName(word, bit));
                    // Rows stand 15 pixels apart from row 26.
                    drawText(50, (int16_t)(26 + 15 * (t - first)), text, 8, alignLeft, colourWhite);
                }
                t++;
            }
        }
        // The scroll bar appears only with more than one page.
        if (faultListCount > 1) drawListScrollBar(faultListIndex, faultListCount);
    }
    crossWhileEcuSilent();
}
