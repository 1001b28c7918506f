// Stand-in for the main menu until its grid of setup areas is built: its title bar, EXIT, and
// the first three cells of page 1, FLIGHT LOG (not built yet), WAYPOINT SETUP and ROUTE SETUP.
// The knob moves between them and a push opens a built one, as on the whole menu.
#include "ui/main_menu.h"

#include "gfx/icon_data.h"
#include "gfx/mif.h"
#include "gfx/palette.h"
#include "gfx/text.h"
#include "nav/route_setup_page.h"
#include "nav/waypoint_setup_page.h"
#include "ui/kit/page.h"
#include "ui/kit/setup_toolkit.h"

namespace {

struct MenuCell {
    const char* caption[2];
    const MifImage* picture;
    void (*open)();  // nullptr: not built yet
};

const MenuCell cells[] = {
    {{"FLIGHT", "LOG"}, &iconFlightLog, nullptr},
    {{"WAYPOINT", "SETUP"}, &iconWaypoint, openWaypointSetup},
    {{"ROUTE", "SETUP"}, &iconRoute, openRouteSetup},
};
constexpr uint8_t lastCell = sizeof cells / sizeof cells[0] - 1;

void drawCell(uint8_t k) {
    int16_t c = (int16_t)(k % 4), r = (int16_t)(k / 4);
    drawMifImage((int16_t)(23 + 128 * c), (int16_t)(54 + 99 * r), cells[k].picture);
    for (int32_t line = 0; line < 2; line++)
        drawText((int16_t)(48 + 128 * c), (int16_t)((r == 0 ? 107 : 205) + 15 * line), cells[k].caption[line], 8, 0,
                 colourWhite);
}

}  // namespace

void mainMenuPage() {
    drawTitleBar("MAIN MENU", "PAGE 1");
    for (uint8_t k = 0; k <= lastCell; k++) drawCell(k);
    // A page of a later cell that came back here (BACK to EFIS SETUP) highlights no cell shown.
    if (selectedRow <= lastCell) drawMenuCellMarks(selectedRow);
    drawSetupKeys(0);
    switch (keyCode) {
    case 1: exitToMainScreen(); break;
    case 6:
        if (selectedRow <= lastCell && cells[selectedRow].open) {
            uint8_t cell = selectedRow;
            stepMultiplier = 1;
            listTop = 0;
            selectedRow = 0;
            editMode = 0;
            cells[cell].open();
        }
        break;
    case 7: selectedRow = selectedRow >= lastCell ? 0 : (uint8_t)(selectedRow + 1); break;
    case 8: selectedRow = selectedRow == 0 || selectedRow > lastCell ? lastCell : (uint8_t)(selectedRow - 1); break;
    default: break;
    }
    keyCode = 0;
}
