/*
 * Draws a page of menu cells, moves the highlight among them and opens the chosen one.
 * drawMenuCells places each cell by its slot on the page, not by its index in the array, so the
 * caller's `first` picks which cells fill the eight slots. openMenuCell resets the shared list
 * state before it hands control to the cell's open function. nextMenuCell is plain index
 * arithmetic.
 */
#include "ui/menu_grid.h"

#include "gfx/mif.h"
#include "gfx/palette.h"
#include "gfx/text.h"
#include "ui/kit/setup_toolkit.h"

static void drawCell(const MenuCell& cell, uint8_t k) {
    // Slots fill the top row from left to right, then the second row. For example, k = 5 is column
    // 1, row 1, with its picture at (151, 153).
    int16_t c = (int16_t)(k % 4), r = (int16_t)(k / 4);
    int16_t x = (int16_t)(23 + 128 * c), y = (int16_t)(54 + 99 * r);
    if (cell.picture) drawMifImage(x, y, cell.picture);
    else if (cell.draw) cell.draw(x, y);
    int16_t captionX = (int16_t)(48 + 128 * c), captionY = r == 0 ? 107 : 205;
    if (!cell.caption2) {
        drawText(captionX, (int16_t)(captionY + 8), cell.caption1, 8, 0, colourWhite);
        return;
    }
    drawText(captionX, captionY, cell.caption1, 8, 0, colourWhite);
    drawText(captionX, (int16_t)(captionY + 15), cell.caption2, 8, 0, colourWhite);
}

void drawMenuCells(const MenuCell* cells, uint8_t first, uint8_t count, uint8_t highlighted) {
    if (count > menuCellsPerPage) count = menuCellsPerPage;
    for (uint8_t k = 0; k < count; k++) drawCell(cells[first + k], k);
    if (highlighted >= first && highlighted < first + count) drawMenuCellMarks((uint8_t)(highlighted - first));
}

void openMenuCell(const MenuCell& cell) {
    if (!cell.open) return;
    stepMultiplier = 1;
    listTop = 0;
    selectedRow = 0;
    editMode = 0;
    cell.open();
}

uint8_t nextMenuCell(uint8_t cell, uint8_t last, int32_t direction) {
    // A cell past `last` (left over from a longer menu) is pulled back to `last` before the step,
    // so the result always lies in 0..last.
    if (cell > last) cell = last;
    if (direction > 0) return cell >= last ? 0 : (uint8_t)(cell + 1);
    return cell == 0 ? last : (uint8_t)(cell - 1);
}
