/*
 * Draws the ROTAX ECU status page from the status that ecuStatusInUse picks: lane presence, engine
 * and ECU hours, ambient pressure and the flags decoded from the status word. It also provides the
 * title bar, the ROTAX badge and the silent-link cross that the fault list reuses. The badge and
 * cross are drawn last, so the cross lies over all the text.
 */
#include "ems/ecu_status_page.h"

#include <cstdio>

#include "ems/ecu_data.h"
#include "gfx/instrument_shapes.h"
#include "gfx/palette.h"
#include "gfx/primitives.h"
#include "gfx/text.h"

void drawEcuTitle(const char* title) {
    clearScreen();
    drawText(236, 0, title, 10, alignCentre, colourLightGrey);
    drawHSpan(0, 120, 10, colourLightGrey);
    drawHSpan(350, 471, 10, colourLightGrey);
}

void drawRotaxBadge() {
    fillBox(300, 220, 460, 265, colourRed);
    drawText(380, 227, "ROTAX", 16, alignCentre, colourWhite);
}

void crossWhileEcuSilent() {
    if (ecuLinkAlive == 0) crossOut(50, 45, 429, 200);
}

static void line(int16_t y, const char* text) { drawText(50, y, text, 8, alignLeft, colourWhite); }

void drawEcuStatusPage() {
    drawEcuTitle("ROTAX ECU STATUS");
    EcuStatus s = ecuStatusInUse();
    char text[64];
    bool direct = ecuIsSource();
    // A lane counts as present when the relay flags carry its bit (bit 0 for A, bit 1 for B), or
    // when the unit reads the ECU directly and that lane's own valid flag is set.
    bool laneA = (ecuRelayData.laneFlags & 1) != 0 || (direct && laneAValid != 0);
    bool laneB = (ecuRelayData.laneFlags & 2) != 0 || (direct && laneBValid != 0);
    std::snprintf(text, sizeof text, "LANE A DATA: %s", laneA ? "YES" : "NO");
    line(40, text);
    std::snprintf(text, sizeof text, "LANE B DATA: %s", laneB ? "YES" : "NO");
    line(55, text);
    // Hours as a link delivers them; anything past the field's width is cut, not overrun.
    std::snprintf(text, sizeof text, "ENGINE HRS: %.2f", (double)s.engineHours);
    line(70, text);
    std::snprintf(text, sizeof text, "ECU HRS: %.2f", (double)s.ecuHours);
    line(85, text);
    std::snprintf(text, sizeof text, "ENGINE AMBIENT PRESSURE: %dhPa", (int)s.ambientPressure);
    line(100, text);

    uint32_t w = s.statusWord;
    line(125, w & 1 ? "LANE IS IN CONTROL OF GENERATOR" : "LANE IS NOT IN CONTROL OF GENERATOR");
    line(140, w & 2 ? "ECONOMY MODE" : "POWER MODE");
    line(155, w & 4 ? "LANE IS COMMANDING GENERATOR A" : "LANE IS COMMANDING GENERATOR B");
    static const char* const lamp[3] = {"WARNING LAMP OFF", "WARNING LAMP FLASHING", "WARNING LAMP ON"};
    // Bits 4 and 5 choose the lamp text. The value 3 has no text, so that row stays blank.
    uint32_t lampBits = (w >> 4) & 3;
    if (lampBits < 3) line(170, lamp[lampBits]);
    static const char* const speed[4] = {"STALL", "WAITING FOR GAP", "HALF SYNC", "FULL SYNC"};
    // Bits 20 to 23 hold the speed status, and values 1 to 4 map to speed[0..3]; for example, 4
    // gives FULL SYNC. A value of 0 or 5 to 15 draws nothing.
    uint32_t speedBits = (w >> 20) & 15;
    if (speedBits >= 1 && speedBits <= 4) {
        std::snprintf(text, sizeof text, "ENGINE SPEED STATUS: %s", speed[speedBits - 1]);
        line(185, text);
    }

    drawRotaxBadge();
    // This runs after every line is drawn, so a silent link crosses out the whole text block.
    crossWhileEcuSilent();
}
