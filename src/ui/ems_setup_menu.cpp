/*
 * Builds the two-page EMS setup menu from a table of twelve cells and runs it as a page. Each cell
 * pairs two label lines with either a stock icon or a drawing function, and with the opener that
 * the select key calls. The EGT and CHT cells draw their own picture through drawProbeSymbol. Each
 * frame, emsSetupMenuPage clamps selectedRow, takes the page from it, draws that page's cells and
 * keys, and then acts on one key. openEmsSetupMenu installs it through openSetupPage.
 */
#include "ui/ems_setup_menu.h"

#include "ems/analog_input_setup.h"
#include "ems/current_setup.h"
#include "ems/ecu_setup.h"
#include "ems/egt_cht_setup.h"
#include "ems/fuel_setup.h"
#include "ems/map_setup.h"
#include "ems/rpm_setup.h"
#include "gfx/icon_data.h"
#include "gfx/palette.h"
#include "gfx/primitives.h"
#include "gfx/text.h"
#include "ui/kit/page.h"
#include "ui/kit/setup_toolkit.h"
#include "ui/menu_grid.h"

// The picture is a stem closed at its right end by a taper. A label sits inside the stem, and a
// coloured tip block stands at columns 35..46, rows 10..20.
void drawProbeSymbol(int16_t x, int16_t y, bool egt) {
    // The top and bottom edges are two pixels thick: rows 0 and 1, and rows 29 and 30, each 28
    // pixels long.
    for (int16_t dy : {0, 1, 29, 30}) drawHSpan(x, (int16_t)(x + 27), (int16_t)(y + dy), colourWhite);
    for (int16_t k = 0; k <= 10; k++) {
        // The slanted lines to the tip, each doubled towards the middle.
        putPixel((int16_t)(x + 27 + k), (int16_t)(y + k), colourWhite);
        putPixel((int16_t)(x + 27 + k), (int16_t)(y + k + 1), colourWhite);
        putPixel((int16_t)(x + 27 + k), (int16_t)(y + 29 - k), colourWhite);
        putPixel((int16_t)(x + 27 + k), (int16_t)(y + 28 - k), colourWhite);
    }
    drawText(x, (int16_t)(y + 8), egt ? "EGT" : "CHT", 8, 1, colourWhite);
    // The tip is red for EGT and green for CHT; this colour is all that tells the two symbols
    // apart besides the label.
    for (int16_t row = 10; row <= 20; row++)
        drawHSpan((int16_t)(x + 35), (int16_t)(x + 46), (int16_t)(y + row), egt ? colourRed : colourGreen);
}

namespace {

// The probe stands a little inside the picture's square.
void drawEgtCell(int16_t x, int16_t y) { drawProbeSymbol((int16_t)(x + 3), (int16_t)(y + 8), true); }
void drawChtCell(int16_t x, int16_t y) { drawProbeSymbol((int16_t)(x + 3), (int16_t)(y + 8), false); }

// Cells 6..9 hand the
// analog input page its slot (the page takes the slot's four channel records), cell 10 opens
// CURRENT SETUP on the main current channel.
const MenuCell cells[emsSetupMenuCellCount] = {
    {"RPM 1", "SETUP", &iconRpm, nullptr, openRpm1Setup},
    {"RPM 2", "SETUP", &iconRpm, nullptr, openRpm2Setup},
    {"EGT", "SETUP", nullptr, drawEgtCell, openEgtSetup},
    {"CHT", "SETUP", nullptr, drawChtCell, openChtSetup},
    {"FUEL", "SETUP", &iconFuel, nullptr, openFuelSetup},
    {"MANIFOLD", "PRESSURE", &iconPressure, nullptr, openMapSetup},
    {"OIL", "TEMP", &iconTemperature, nullptr, [] { openAnalogInputSetup(0); }},
    {"OIL", "PRESSURE", &iconPressure, nullptr, [] { openAnalogInputSetup(1); }},
    {"ANALOG", "AUX 1", &iconAnalog, nullptr, [] { openAnalogInputSetup(2); }},
    {"ANALOG", "AUX 2", &iconAnalog, nullptr, [] { openAnalogInputSetup(3); }},
    {"CURRENT", "SETUP", &iconElectrical, nullptr, openCurrentSetup},
    {"ECU", "SETUP", &iconEcu, nullptr, openEcuSetup},
};
// Cell 11 is the clamp for a left-over highlight and the bound nextMenuCell steps within.
constexpr uint8_t lastCell = emsSetupMenuCellCount - 1;

}  // namespace

void emsSetupMenuPage() {
    // A highlight left from a longer list would index past the table.
    if (selectedRow > lastCell) selectedRow = lastCell;
    bool second = selectedRow >= menuCellsPerPage;
    drawTitleBar("EMS SETUP", second ? "PAGE 2" : "PAGE 1");
    if (second) drawMenuCells(cells, menuCellsPerPage, emsSetupMenuCellCount - menuCellsPerPage, selectedRow);
    else drawMenuCells(cells, 0, menuCellsPerPage, selectedRow);
    drawSetupKeys(setupKeyBack);
    // The fifth key turns the page: an arrow to the right on page 1, to the left on page 2.
    if (second) drawPageArrowLeft(314);
    else drawPageArrowRight();

    uint8_t key = keyCode;
    keyCode = 0;
    switch (key) {
    case 1: exitToMainScreen(); break;
    case 2: backToMainMenu(4); break;
    // Key 5 turns the page by moving the highlight across the boundary, to cell 7 from page 2 and
    // to cell 8 from page 1; the page drawn follows from selectedRow on the next frame.
    case 5: selectedRow = second ? 7 : 8; break;
    case 6:
        // Only a cell with an opener acts on the select key.
        if (cells[selectedRow].open) openMenuCell(cells[selectedRow]);
        break;
    case 7: selectedRow = nextMenuCell(selectedRow, lastCell, +1); break;
    case 8: selectedRow = nextMenuCell(selectedRow, lastCell, -1); break;
    default: break;
    }
}

void openEmsSetupMenu() { openSetupPage(emsSetupMenuPage); }
