/*
 * Shows the EFIS SETUP menu of setup cells and moves between them with the knob. Each call clamps
 * selectedRow, draws the title, the cells and the keys, and then consumes one keyCode. Key 1
 * leaves for the main screen, key 2 goes back to the main menu, and key 6 opens the selected
 * cell's setup page.
 */
#include "ui/efis_setup_menu.h"

#include "efis/altitude_setup.h"
#include "efis/asi_setup.h"
#include "efis/vsi_setup.h"
#include "ems/oat_setup.h"
#include "ems/volts_setup.h"
#include "gfx/icon_data.h"
#include "ui/kit/page.h"
#include "ui/kit/setup_toolkit.h"
#include "ui/menu_grid.h"

namespace {

const MenuCell cells[efisSetupMenuCellCount] = {
    {"ALTITUDE", "SETUP", &iconAltitude, nullptr, openAltitudeSetup},
    {"ASI", "SETUP", &iconAirspeed, nullptr, openAsiSetup},
    {"VSI", "SETUP", &iconVsi, nullptr, openVsiSetup},
    {"VOLTS", "SETUP", &iconElectrical, nullptr, openVoltsSetup},
    {"OAT", "SETUP", &iconTemperature, nullptr, openOatSetup},
};
constexpr uint8_t lastCell = efisSetupMenuCellCount - 1;

}  // namespace

void efisSetupMenuPage() {
    // A row beyond the last cell is pulled back onto it before it indexes cells.
    if (selectedRow > lastCell) selectedRow = lastCell;
    drawTitleBar("", "EFIS SETUP");
    drawMenuCells(cells, 0, efisSetupMenuCellCount, selectedRow);
    drawSetupKeys(setupKeyBack);

    uint8_t key = keyCode;
    keyCode = 0;
    switch (key) {
    case 1: exitToMainScreen(); break;
    case 2: backToMainMenu(3); break;
    case 6: openMenuCell(cells[selectedRow]); break;
    case 7: selectedRow = nextMenuCell(selectedRow, lastCell, +1); break;
    case 8: selectedRow = nextMenuCell(selectedRow, lastCell, -1); break;
    default: break;
    }
}

void openEfisSetupMenu() { openSetupPage(efisSetupMenuPage); }
