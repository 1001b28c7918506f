// The grid the main menu and the setup menus share: pictures with two-line captions, four
// columns by two rows a page, the highlighted cell marked in red, and a push opening the cell's
// page as every menu does.
#pragma once
#include <cstdint>

struct MifImage;

struct MenuCell {
    const char* caption1;       // upper caption line
    const char* caption2;       // lower line; nullptr: caption1 alone, centred between the two
    const MifImage* picture;    // nullptr: drawn by `draw` instead
    void (*draw)(int16_t x, int16_t y) = nullptr;  // a cell without a picture, at its picture's top-left
    void (*open)() = nullptr;   // opens the cell's page; nullptr: not built yet
};

constexpr uint8_t menuCellsPerPage = 8;

// Draws cells first..first + count - 1 as one page (the first at the page's top-left), with the
// marks on `highlighted` when it lies among them.
void drawMenuCells(const MenuCell* cells, uint8_t first, uint8_t count, uint8_t highlighted);
// A push: opens the cell's page with a fresh list state (row 0, no edit, multiplier 1); a cell
// whose page is not built yet does nothing.
void openMenuCell(const MenuCell& cell);
// Keys 7 and 8: the next or previous cell of 0..last, wrapping.
uint8_t nextMenuCell(uint8_t cell, uint8_t last, int32_t direction);
