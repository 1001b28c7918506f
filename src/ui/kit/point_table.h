// The point-table editor: a kit page for a table of points edited row by row while a live
// reading is shown (a sender's calibration, a tank's readings). Row 0 is a head row (the point
// count, or a mode); then, for each point, one row per column, labelled with the point's number;
// a live line under them; a set number of visible rows. What is edited (the table itself or a
// working copy), what BACK commits and what EXIT drops belong to the page's hooks.
#pragma once
#include <cstddef>
#include <cstdint>

#include "ui/kit/setup_toolkit.h"

struct PointColumn {
    const char* label = "";                                   // printf format of the point number from 1: "ADC %d: "
    void (*labelOf)(uint8_t point, char* out, size_t size) = nullptr;  // the label computed instead ("9L: ")
    int32_t (*read)(uint8_t point) = nullptr;                 // the point's value in this column
    void (*write)(uint8_t point, int32_t value) = nullptr;
    void (*format)(int32_t value, char* out, size_t size) = nullptr;  // the value's text; nullptr "%d"
    // Keys 7 (+1) and 8 (-1) in edit mode; nullptr steps by the multiplier within range, wrapping.
    void (*edit)(uint8_t point, int32_t direction) = nullptr;
    SetupRange range = {0, 0};
    // The multiplier of these rows (key 3 and the caption); nullptr: a fixed step of 1, no caption.
    const StepPolicy* (*steps)() = nullptr;
};

struct PointTable {
    const char* title = "";
    const char* subtitle = "";
    void (*titles)(const char** title, const char** subtitle) = nullptr;  // by the table edited, instead
    SetupRow head = {};                      // row 0 ("POINTS: ", "MODE: ")
    uint8_t (*points)() = nullptr;           // points shown, already bounded to the table's room
    PointColumn columns[2] = {};
    uint8_t columnCount = 1;                 // rows per point
    uint8_t visible = 10;                    // rows shown at once
    SetupReadout live = {};                  // the live reading under the rows
    void (*back)() = nullptr;                // BACK: commit and leave (it sets currentPage)
    void (*exit)() = nullptr;                // before EXIT leaves for the main screen (drop the copy)
    // EXIT (true) and BACK (false) decide where they go instead (a check that may refuse to
    // leave); the edit mode is the hook's to clear, so a refused leave keeps it.
    void (*leave)(bool exit) = nullptr;
    // Key 6 on a point row copies the live reading into the column given while this holds,
    // instead of toggling edit mode.
    bool (*captures)() = nullptr;
    int32_t (*capture)() = nullptr;
    uint8_t captureColumn = 0;
    void (*changed)() = nullptr;             // after a value changed
};

// The rows of the table: the head row and the points' rows.
uint8_t pointTableRows(const PointTable& table);
// One frame of the page: title, rows, scroll bar, live line, soft keys, then the key.
void runPointTable(const PointTable& table);
